#!/usr/bin/env python3
"""Reference figures for a standing-start acceleration test and a braking test, worked out from the samples
alone: speeds below the standstill speed count as 0, distance grows by the trapezoid of two neighbouring speeds,
and a threshold crossed between two samples is placed by linear interpolation.

usage: accel_brake_check.py SAMPLES (accel|brake) THRESHOLD (kmh|mph) (m|ft)
SAMPLES holds the sample rate on its first line and one speed per line after it, in the display unit.
Prints "time distance" of the end of the first test, full precision, or "none".
"""
import sys

KMH_PER_UNIT = {"kmh": 1.0, "mph": 1.609344}
METRES_PER_UNIT = {"m": 1.0, "ft": 0.3048}


def main():
    path, mode, threshold, speed_unit, distance_unit = sys.argv[1:6]
    with open(path) as f:
        values = [float(line) for line in f if line.strip()]
    rate, raw = values[0], values[1:]
    x = float(threshold)
    per_kmh = KMH_PER_UNIT[speed_unit]
    standstill = 0.27 * 1.852 / per_kmh  # 0.50004 km/h
    stop = 0.8 / per_kmh
    speeds = [v if v >= standstill else 0.0 for v in raw]
    dt = 1.0 / rate

    def step(i):  # distance covered from sample i - 1 to sample i, display unit
        metres = (speeds[i - 1] + speeds[i]) / 2.0 * per_kmh / 3.6 * dt
        return metres / METRES_PER_UNIT[distance_unit]

    if mode == "accel":
        start = next(i for i in range(len(speeds)) if speeds[i] >= standstill and (i == 0 or speeds[i - 1] < standstill))
        guard = int(rate * 0.5)
        distance = 0.0
        for j in range(start + 1, len(speeds)):
            distance += step(j)
            if speeds[j - 1] < x <= speeds[j] and j - start > guard:
                f = (speeds[j] - x) / (speeds[j] - speeds[j - 1])
                print(repr((j - start) * dt - f * dt), repr(distance - step(j) * f))
                return
    else:
        start = next(i for i in range(1, len(speeds)) if speeds[i] < x <= speeds[i - 1])
        f = (speeds[start] - x) / (speeds[start] - speeds[start - 1])
        start_offset = f * dt  # the crossing lies this long before the start sample
        distance = step(start) * f
        guard = int(rate * 1.5)
        for j in range(start + 1, len(speeds)):
            distance += step(j)
            stopped = speeds[j] == 0.0 or (speeds[j] <= stop < speeds[j - 1] and j - start > guard)
            if stopped:
                print(repr((j - start) * dt + start_offset), repr(distance))
                return
    print("none")


if __name__ == "__main__":
    main()
