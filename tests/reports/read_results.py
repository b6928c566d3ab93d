#!/usr/bin/python3
"""Reads a results file back with an independent reader and prints its cells as JSON rows.

Usage: read_results.py FILE   (the kind comes from the extension: .txt .csv .xls .html .doc)
Text cells come out as strings, Excel numbers as numbers, tick boxes as true/false; a Word document's cells
with their white space (line breaks too) collapsed to single spaces.
"""
import csv
import json
import os
import subprocess
import sys
import tempfile
from html.parser import HTMLParser


class TableReader(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.row, self.cell = [], None, None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tr":
            self.row = []
        elif tag in ("td", "th"):
            self.cell = ""
        elif tag == "br" and self.cell is not None:
            self.cell += "\n"
        elif tag == "input" and self.cell is not None and attrs.get("type") == "checkbox":
            self.cell = "checked" in attrs

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.row is not None:
            self.row.append(self.cell)
            self.cell = None
        elif tag == "tr" and self.row is not None:
            self.rows.append(self.row)
            self.row = None

    def handle_data(self, data):
        if isinstance(self.cell, str):
            self.cell += data


def read_html(path):
    reader = TableReader()
    with open(path, encoding="utf-8", errors="replace") as f:
        reader.feed(f.read())
    return reader.rows


def read_doc(path):
    # A word processor reads the document; its HTML rendering gives the table back.
    with tempfile.TemporaryDirectory() as out:
        profile = "file://" + os.path.join(out, "profile")
        subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", "html",
                        "--outdir", out, path], check=True, capture_output=True, timeout=180)
        name = os.path.splitext(os.path.basename(path))[0] + ".html"
        rows = read_html(os.path.join(out, name))
    tidy = []
    for row in rows:
        cells = []
        for cell in row:
            # The rendering breaks lines at will: compare words, not layout.
            text = " ".join(cell.split()) if isinstance(cell, str) else cell
            cells.append({"[X]": True, "[ ]": False}.get(text, text))
        tidy.append(cells)
    return tidy


def main():
    path = sys.argv[1]
    kind = os.path.splitext(path)[1].lower()
    if kind == ".txt":
        with open(path, encoding="utf-8", newline="") as f:
            rows = [line.split("\t") for line in f.read().split("\r\n")[:-1]]
    elif kind == ".csv":
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
    elif kind == ".xls":
        import xlrd
        sheet = xlrd.open_workbook(path).sheet_by_index(0)
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    row.append(bool(cell.value))
                elif cell.ctype == xlrd.XL_CELL_NUMBER:
                    row.append(cell.value)
                else:
                    row.append(str(cell.value))
            rows.append(row)
    elif kind == ".html":
        rows = read_html(path)
    elif kind == ".doc":
        rows = read_doc(path)
    else:
        sys.exit("unknown kind " + kind)
    json.dump(rows, sys.stdout)


if __name__ == "__main__":
    main()
