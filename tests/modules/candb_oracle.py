#!/usr/bin/python3
"""Independent reading of .dbc files for the CAN database tests: prints one line per signal, or the decoded
value of a sample frame per signal.

  candb_oracle.py records FILE
      id|name|start|length|order|sign|scale|offset|min|max|units|float
      (start in the vehicle CAN dialog's numbering: the least significant bit, Motorola counted from byte 7)
  candb_oracle.py decode FILE HEX8
      id|name|value   for every signal, the frame taken as its message's data
  candb_oracle.py time FILE RUNS
      best seconds of RUNS loads and the number of signals read
"""
import contextlib
import io
import sys
import time

with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
    import canmatrix.formats


def load(path):
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
        return canmatrix.formats.loadp_flat(path)


def number(value):
    return repr(float(value))


def dialog_start(signal):
    lsb = signal.get_startbit(bit_numbering=1, start_little=True)
    if signal.is_little_endian:
        return lsb
    return 8 * (7 - lsb // 8) + lsb % 8


def identifier(frame):
    return frame.arbitration_id.id | (0x80000000 if frame.arbitration_id.extended else 0)


def records(db):
    for frame in db.frames:
        for s in frame.signals:
            kind = ""
            if s.is_float:
                kind = "f32" if s.size == 32 else "f64"
            print("|".join([str(identifier(frame)), s.name, str(dialog_start(s)), str(s.size),
                            "intel" if s.is_little_endian else "motorola",
                            "signed" if s.is_signed else "unsigned",
                            number(s.factor), number(s.offset), number(s.min), number(s.max), s.unit, kind]))


def decode(db, data):
    for frame in db.frames:
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            decoded = frame.decode(bytes(data[:frame.size]))
        for name, value in decoded.items():
            print("|".join([str(identifier(frame)), name, number(value.phys_value)]))


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "time":
        best = None
        signals = 0
        for _ in range(int(sys.argv[3])):
            start = time.perf_counter()
            db = load(path)
            spent = time.perf_counter() - start
            best = spent if best is None else min(best, spent)
            signals = sum(len(frame.signals) for frame in db.frames)
        print(best, signals)
        return
    db = load(path)
    if mode == "records":
        records(db)
    else:
        decode(db, bytearray.fromhex(sys.argv[3]))


main()
