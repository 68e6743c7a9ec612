#!/usr/bin/env python3
"""Reads the settings that tools/wine-prefix.sh writes back from a prefix's user.reg.

Usage: wine_prefix_check.py USER.REG
Prints each setting and whether it is there; exits 1 when one is missing or different.
"""
import re
import sys

# Key (as in the registry file, single backslashes) -> {value name: value as the file writes it}.
EXPECTED = {
    r"Software\Wine\Fonts\Replacements": {
        "ＭＳ ゴシック": '"IPAGothic"', "MS Gothic": '"IPAGothic"',
        "ＭＳ Ｐゴシック": '"IPAPGothic"', "MS PGothic": '"IPAPGothic"', "MS UI Gothic": '"IPAPGothic"',
    },
    r"Software\Wine\WineDbg": {"ShowCrashDialog": "dword:00000000"},
    r"Software\Wine\Direct3D": {"renderer": '"gdi"'},
    r"Software\Wine\X11 Driver": {"Decorated": '"N"'},
}


def unescape(text):
    """Wine's registry files write a character above 127 as \\x and up to four hex digits."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            if text[i + 1] == "x":
                m = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
                if m:
                    out.append(chr(int(m.group(0), 16)))
                    i += 2 + len(m.group(0))
                    continue
            out.append(text[i + 1])
            i += 2
            continue
        out.append(text[i])
        i += 1
    return "".join(out)


def read_keys(path):
    keys = {}
    current = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\r\n")
            m = re.match(r"^\[(.*)\](?: \d+)?$", line)
            if m:
                current = keys.setdefault(unescape(m.group(1)).lower(), {})
                continue
            m = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
            if m and current is not None:
                current[unescape(m.group(1))] = m.group(2)
    return keys


def main():
    if len(sys.argv) != 2:
        print("usage: wine_prefix_check.py USER.REG", file=sys.stderr)
        return 2
    try:
        keys = read_keys(sys.argv[1])
    except OSError as error:
        print("cannot read %s: %s" % (sys.argv[1], error))
        return 1
    missing = 0
    for key, values in EXPECTED.items():
        found = keys.get(key.lower(), {})
        for name, value in values.items():
            ok = found.get(name) == value
            missing += not ok
            print("%s %s\\%s = %s%s" % ("ok:     " if ok else "MISSING:", key, name, value,
                                         "" if ok else " (found %s)" % found.get(name)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
