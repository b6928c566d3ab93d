#!/usr/bin/python3
"""Checks the CRC of every frame in the module frame table with crcmod's CRC-16/XMODEM, a reading of the CRC
that is not ours."""
import sys

import crcmod.predefined

crc = crcmod.predefined.mkPredefinedCrcFun("xmodem")
bad = 0
count = 0
with open(sys.argv[1], encoding="ascii") as table:
    for line in table:
        if not line.strip() or line.startswith("#"):
            continue
        name, *hexes = line.split()
        frame = bytes(int(h, 16) for h in hexes)
        count += 1
        if crc(frame[:-2]) != int.from_bytes(frame[-2:], "big"):
            print(f"{name}: CRC {frame[-2:].hex()} should be {crc(frame[:-2]):04x}")
            bad += 1
print(f"{count} frames checked, {bad} bad")
sys.exit(1 if bad or count == 0 else 0)
