#!/usr/bin/env python3
"""Prints the engine's report lines (its standard error) as a person reads them.

qdxcal writes one line per progress step ("PROGRESS", tab, text) and per
message box ("MSG", tab, title, tab, text), the text's line breaks written
as \\n and its backslashes as \\\\. Each becomes its text, indented, one
line per line of text, a message led by its title in brackets; any other
line passes unchanged.
"""
import sys


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "n\\":
            out.append("\n" if text[i + 1] == "n" else "\\")
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


for line in sys.stdin:
    kind, _, rest = line.rstrip("\r\n").partition("\t")
    if kind == "MSG":
        title, _, text = rest.partition("\t")
        print(f"[{title}]")
    elif kind == "PROGRESS":
        text = rest
    else:
        print(line, end="")
        continue
    for part in unescape(text).split("\n"):
        print("  " + part.rstrip())
