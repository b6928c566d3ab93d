#!/usr/bin/python3
"""Reads a module settings file as its format says (a header line padded to a multiple of 16 bytes with its
CR LF, then 4096 bytes) and checks it against the expected unit name, type code and serial number."""
import sys

path, name, type_code, serial = sys.argv[1:5]
data = open(path, "rb").read()
end = data.index(b"\n") + 1
header = data[:end]
problems = []
if end % 16:
    problems.append(f"header of {end} bytes is not a multiple of 16")
if not header.endswith(b"\r\n"):
    problems.append("header does not end in CR LF")
text = header.rstrip().decode("latin-1")
if text != f"{name} - ${int(type_code):02X} - {serial}":
    problems.append(f"header reads {text!r}")
if len(data) - end != 4096:
    problems.append(f"{len(data) - end} bytes follow the header")
print("; ".join(problems) or f"{path}: {text}, {len(data) - end} image bytes")
sys.exit(1 if problems else 0)
