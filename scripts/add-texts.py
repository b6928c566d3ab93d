#!/usr/bin/env python3
"""Adds user texts to the four catalogues: add-texts.py KEY 'English' 'French' 'German' 'Italian' [...].
A key already present is left as it is."""
import sys, html, pathlib
root = pathlib.Path(__file__).resolve().parent.parent / "translations"
args = sys.argv[1:]
if len(args) % 5:
    sys.exit("usage: add-texts.py KEY en fr de it [KEY en fr de it ...]")
entries = [args[i:i + 5] for i in range(0, len(args), 5)]
for col, code in enumerate(["en", "fr", "de", "it"], start=1):
    path = root / f"zavo_{code}.ts"
    text = path.read_text(encoding="utf-8")
    added = ""
    for e in entries:
        if f'id="{e[0]}"' in text:
            continue
        added += (f'    <message id="{e[0]}">\n        <source>{html.escape(e[1], quote=False)}</source>\n'
                  f'        <translation>{html.escape(e[col], quote=False)}</translation>\n    </message>\n')
    text = text.replace("</context>\n</TS>", added + "</context>\n</TS>")
    path.write_text(text, encoding="utf-8")
