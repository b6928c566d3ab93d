#!/usr/bin/env python3
"""Independent lap check: reads the samples a simulated circuit drive sent (time,latitude,longitude,satellites
per line; positions in minutes, longitude positive west) and tests each step between consecutive samples
against one gate line: the line through the gate point square to the direction from the direction point to
the gate point, counted only within the gate width of the gate point. Prints, per crossing, the time of the
sample after it and the crossing time interpolated between the two samples.

usage: lap_check.py samples.csv lat1 long1 lat2 long2 origin_lat origin_long gate_width_m
"""
import csv
import math
import sys

METRES_PER_MINUTE = 1853.3404


def longitude_scale(lat_minutes):
    return math.cos(math.radians(lat_minutes / 60.0))


def main(argv):
    path = argv[1]
    lat1, long1, lat2, long2, lat0, long0, width = map(float, argv[2:9])
    scale = longitude_scale(lat0)

    def metres(lat, lon):
        return ((lon - long0) * scale * METRES_PER_MINUTE, (lat - lat0) * METRES_PER_MINUTE)

    g1 = metres(lat1, long1)
    g2 = metres(lat2, long2)
    # unit vector along the direction of travel through the gate; the gate line is square to it
    dx, dy = g1[0] - g2[0], g1[1] - g2[1]
    norm = math.hypot(dx, dy)
    ux, uy = dx / norm, dy / norm

    def side(p):
        return (p[0] - g1[0]) * ux + (p[1] - g1[1]) * uy

    with open(path, newline="") as f:
        rows = [(float(t), float(la), float(lo)) for t, la, lo, _ in csv.reader(f)]
    for (t0, la0, lo0), (t1, la1, lo1) in zip(rows, rows[1:]):
        p0, p1 = metres(la0, lo0), metres(la1, lo1)
        s0, s1 = side(p0), side(p1)
        # a step from one side onto the line counts, a step starting on it does not
        if s0 == 0 or (s1 != 0 and (s0 < 0) == (s1 < 0)):
            continue
        if math.hypot(p1[0] - g1[0], p1[1] - g1[1]) > width:
            continue
        step = t1 - t0
        if step < 0:
            step += 86400.0  # midnight
        fraction = s0 / (s0 - s1)
        crossing = (t0 + fraction * step) % 86400.0
        print(f"{t1:.2f} {crossing:.4f}")


if __name__ == "__main__":
    main(sys.argv)
