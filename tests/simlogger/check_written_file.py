#!/usr/bin/env python3
"""Runs zavo-simlogger --write-file as a user would and reads back what it wrote: the coastdown drive and,
with --track, the circuit, each at the rate asked for; a rate no file can have is refused with status 2 and
no file.

usage: check_written_file.py ZAVO_SIMLOGGER FOLDER
"""
import os
import subprocess
import sys


def run(program, path, *options):
    if os.path.exists(path):
        os.remove(path)
    done = subprocess.run([program, "--write-file", path, *options], capture_output=True, text=True,
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


def read(path):
    """The header's channel names, the comment lines and the data rows of a logged-data text file."""
    with open(path, encoding="latin-1") as f:
        lines = [line.rstrip("\r\n") for line in f]
    sections, name = {}, None
    for line in lines:
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1]
            sections[name] = []
        elif name is not None and line.strip():
            sections[name].append(line)
    rows = [line.split() for line in sections.get("data", [])]
    return sections.get("header", []), sections.get("comments", []), rows


def hundredths(hhmmss):
    whole, _, fraction = hhmmss.partition(".")
    whole = whole.zfill(6)
    return ((int(whole[:2]) * 60 + int(whole[2:4])) * 60 + int(whole[4:6])) * 100 + int((fraction + "00")[:2])


def check_file(label, path, rate, track, failures):
    header, comments, rows = read(path)
    if len(rows) < 20:
        failures.append(f"{label}: {len(rows)} data rows")
        return
    time = header.index("time")
    times = [hundredths(row[time]) for row in rows]
    steps = {(b - a) % 8640000 for a, b in zip(times, times[1:])}
    if steps != {100 // rate}:
        failures.append(f"{label}: time steps {sorted(steps)[:5]} hundredths, not {100 // rate}")
    if not any(line.replace(" ", "") == f"LogRate(Hz):{rate}" for line in comments):
        failures.append(f"{label}: no log rate of {rate} Hz among the comments {comments}")
    wanted = ["latitude", "longitude", "heading"] if track else ["velocity kmh"]
    missing = [name for name in wanted if name not in header]
    if missing:
        failures.append(f"{label}: no {missing} in the header {header}")
        return
    if track:
        latitudes = {row[header.index("latitude")] for row in rows}
        if len(latitudes) < 10:
            failures.append(f"{label}: the latitude takes {len(latitudes)} values: no circuit driven")
        if not any(b < a for a, b in zip(times, times[1:])):
            failures.append(f"{label}: the circuit's drive does not run across midnight")


def main():
    program, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    failures = []
    for track in (False, True):
        for rate in (1, 5, 20, 100):
            label = f"{'--track ' if track else ''}--file-rate {rate}"
            path = os.path.join(folder, f"written_{'track' if track else 'coastdown'}_{rate}.zav")
            options = ["--file-rate", str(rate)] + (["--track"] if track else [])
            status, out, err = run(program, path, *options)
            if status != 0 or not os.path.exists(path):
                failures.append(f"{label}: status {status}, {err.strip()}")
                continue
            check_file(label, path, rate, track, failures)
    for rate in ("3", "0", "50", "fast", "-20"):
        path = os.path.join(folder, "refused.zav")
        status, out, err = run(program, path, "--file-rate", rate)
        if status != 2 or "--file-rate" not in err or os.path.exists(path):
            failures.append(f"--file-rate {rate}: status {status}, file written {os.path.exists(path)}, "
                            f"said {err.strip()!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
