#!/usr/bin/env python3
"""Independent coastdown evaluation of a logged-data text file.

Reads the samples (time hhmmss.ss, velocity km/h) of a drive, finds every roll-down through the start speed
that follows a pass above start + 5, interpolates each band boundary crossing between the two samples around
it, and prints the test log body the coastdown program writes for the same drive: the test lines, the
direction and average lines, and the MEAN / StdDev / StatAcc summary.

usage: coastdown_check.py FILE START END INCREMENT [FILE_RATE]
"""
import sys

import numpy as np

FACTORS = {4: 1.6, 5: 1.25, 6: 1.06, 7: 0.94, 8: 0.85, 9: 0.77, 10: 0.73, 11: 0.66, 12: 0.64, 13: 0.61, 14: 0.59}


def factor(n):
    return FACTORS.get(n, 0.57)


def read(path, rate):
    names, rows, section = [], [], None
    with open(path, encoding="latin-1") as f:
        for line in f:
            text = line.strip()
            if text.startswith("[") and text.endswith("]"):
                section = text[1:-1].lower()
                continue
            if not text:
                continue
            if section == "header":
                names.append(text.lower())
            elif section == "data":
                rows.append(text.split())
    col = lambda word: next(i for i, n in enumerate(names) if word in n)
    t_col, v_col = col("time"), col("velocity")
    first = next(i for i, r in enumerate(rows) if float(r[t_col]) == round(float(r[t_col])))
    rows = rows[first::5 if rate == 100 else 1]
    hhmmss = np.array([r[t_col] for r in rows])
    def seconds(text):
        hours = float(text[:-7]) if len(text) > 7 else 0.0
        rest = text[-7:]
        minutes = float(rest[:-5]) if len(rest) > 5 else 0.0
        return hours * 3600 + minutes * 60 + float(rest[-5:])
    t = np.array([seconds(x) for x in hhmmss])
    v = np.array([float(r[v_col]) for r in rows])
    v[v < 0.27] = 0.0
    v[v < 0.5] = 0.0
    return t, v


def runs(t, v, start, boundaries):
    """Band times of every run: a drop through the start speed after a pass above start + 5."""
    result, armed = [], False
    k = 1
    while k < len(v):
        if v[k] > start + 5:
            armed = True
        if armed and v[k - 1] >= start > v[k] and np.all(np.diff(v[max(0, k - 12):k + 1]) <= 0):
            armed = False
            last = t[k]
            bands = []
            for b in boundaries:
                hits = np.nonzero((v[k:-1] >= b) & (v[k + 1:] < b))[0] if v[k] >= b else np.array([-1])
                j = k + hits[0] + 1
                tc = t[j - 1] + (v[j - 1] - b) * (t[j] - t[j - 1]) / (v[j - 1] - v[j])
                bands.append(tc - last)
                last = t[j]
                k = j
            result.append(np.array(bands))
        k += 1
    return result


def main():
    path, start, end, inc = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    rate = int(sys.argv[5]) if len(sys.argv) > 5 else 20
    boundaries = list(range(start - inc, end, -inc)) + [end]
    t, v = read(path, rate)
    all_runs = runs(t, v, start, boundaries)
    fmt = lambda x: "%06.3f" % x
    table, out, accuracy = [], [], np.full(len(boundaries), 100.0)
    mean = sd = acc = None
    run_count = 0
    for i in range(0, len(all_runs) - 1, 2):
        d1, d2 = all_runs[i], all_runs[i + 1]
        n = len(table) + 1
        avg = (d1 + d2) / 2
        table.append(avg)
        out.append("Test %d" % n)
        out.append("Dir1 " + "".join(" " + fmt(x) for x in d1))
        out.append("Dir2 " + "".join(" " + fmt(x) for x in d2))
        out.append("Avg  " + "".join(" " + fmt(x) for x in avg))
        out.append("")
        run_count += 2
        data = np.vstack(table)
        if n >= 2:
            mean = data.mean(axis=0)
            sd = data.std(axis=0, ddof=1)
        if n >= 4:
            acc = np.where(mean == 0, 100.0, factor(n) * sd * 100 / np.where(mean == 0, 1, mean))
            accuracy = acc
        if run_count > 7 and np.all(accuracy < 2.0):
            break
    if len(table) > 3:
        out.append("MEAN   :" + "".join(" " + fmt(x) for x in mean))
        out.append("StdDev :" + "".join(" %.3f" % x for x in sd))
        out.append("StatAcc:" + "".join(" %.2f" % x for x in acc))
    out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    main()
