#!/usr/bin/env python3
"""Lists the characters the game's texts can use, for the web page's font subset: printable ASCII (numbers,
names and formats made at run time), Latin-1's letters, and every other character written in the game's
sources and data, escapes included. Usage: font_glyphs.py OUT_FILE ROOT FOLDER..."""
import pathlib
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|((?:\\x[0-9a-fA-F]{2})+)")


def characters(text):
    found = {c for c in text if ord(c) > 0x7E}
    for short, long, hexes in ESCAPE.findall(text):
        if short or long:
            found.add(chr(int(short or long, 16)))
        else:
            raw = bytes(int(h, 16) for h in hexes.split("\\x")[1:])
            found.update(c for c in raw.decode("utf-8", "ignore") if ord(c) > 0x7E)
    return found


def main():
    out, root, folders = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    codes = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.is_file() and path.suffix in {".cpp", ".h", ".cfg", ".txt", ".xml", ".json"}:
                codes.update(ord(c) for c in characters(path.read_text(encoding="utf-8", errors="ignore")))
    pathlib.Path(out).write_text("\n".join(f"U+{c:04X}" for c in sorted(codes)) + "\n")


main()
