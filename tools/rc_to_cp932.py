#!/usr/bin/env python3
"""Converts a UTF-8 resource script to code page 932 for windres.

windres reads a backslash inside a string as an escape, and in Shift-JIS the trail byte
of many characters ("表", "ソ", "予") is 0x5C, the backslash. Such trail bytes are doubled so
that windres reads them back as the single byte they are.
"""
import sys


def is_lead_byte(b):
    return 0x81 <= b <= 0x9F or 0xE0 <= b <= 0xFC


def escape_trail_backslashes(data):
    out = bytearray()
    i = 0
    while i < len(data):
        b = data[i]
        if is_lead_byte(b) and i + 1 < len(data):
            out += data[i:i + 2]
            if data[i + 1] == 0x5C:
                out.append(0x5C)
            i += 2
        else:
            out.append(b)
            i += 1
    return bytes(out)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    with open(target, "wb") as f:
        f.write(escape_trail_backslashes(text.encode("cp932")))


if __name__ == "__main__":
    main()
