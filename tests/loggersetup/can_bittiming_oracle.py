#!/usr/bin/env python3
"""Reads calculator rows ("<16|48> reg0 reg1 sjw rate_kbit sample_point samples" per line) and turns each
register pair back into rate, sample point, SJW and samples with python-can's BitTiming. Prints the rows that
disagree and "checked N rows, M mismatches"; exits 1 on any mismatch."""
import sys

import can


def model(kind, reg0, reg1):
    if kind == "16":
        # The classic pair counts its prescaler in two clock cycles: the 16 MHz clock is 8 MHz to the model.
        bt = can.BitTiming(f_clock=8_000_000, btr0=reg0, btr1=reg1)
        return bt, bt.sjw - 1
    tseg1 = (reg0 & 0x0F) + 1
    tseg2 = (reg0 >> 4) + 1
    sjw = (reg1 >> 6) + 1
    brp = (reg1 & 0x3F) + 1
    bt = can.BitTiming(f_clock=48_000_000, brp=brp, tseg1=tseg1, tseg2=tseg2, sjw=sjw)
    return bt, bt.sjw


def main():
    checked = 0
    bad = 0
    with open(sys.argv[1]) as rows:
        for line in rows:
            kind, reg0, reg1, sjw, rate, sample_point, samples = line.split()
            bt, sjw_column = model(kind, int(reg0), int(reg1))
            problems = []
            if abs(bt.bitrate / 1000 - float(rate)) > 0.0005 + 1e-9:
                problems.append("rate %s" % (bt.bitrate / 1000))
            if abs(bt.sample_point - float(sample_point)) > 0.005 + 1e-9:
                problems.append("sample point %s" % bt.sample_point)
            if sjw_column != int(sjw):
                problems.append("sjw %d" % sjw_column)
            if bt.nof_samples != int(samples):
                problems.append("samples %d" % bt.nof_samples)
            if bt.sjw > bt.tseg2:
                problems.append("sjw longer than tseg2")
            checked += 1
            if problems:
                bad += 1
                print(line.strip(), "->", ", ".join(problems))
    print("checked %d rows, %d mismatches" % (checked, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
