#!/usr/bin/env python3
"""Checks the game folder against manifest.csv: every picture exists as an 8-bit BMP with the
listed size, cell grid and transparent key; every sound is a playable 16-bit PCM WAV.
With --reproduce GENERATOR it also generates everything again and compares byte for byte.

Usage: test_manifest.py MANIFEST GAME_FOLDER [--reproduce generate.py]"""
import csv
import filecmp
import os
import struct
import subprocess
import sys
import tempfile
import wave


def read_manifest(path):
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split(",", 11)
            if header is None:
                header = fields
                continue
            rows.append(dict(zip(header, fields)))
    return rows


def weapon_rows():
    """A detail-window picture for every weapon of the master table (unit\\NNNN.bmp by its
    unit picture number), as wide and high as the windows' picture box leaves inside its frame."""
    master = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "master", "weapon.csv")
    rows = []
    with open(master, encoding="utf-8") as f:
        for weapon in csv.DictReader(f):
            n = int(weapon["unit_picture"])
            rows.append({"kind": "picture", "folder": "unit", "file": "%04d.bmp" % n if n < 1000 else "%d.bmp" % n,
                         "width": "352", "height": "152", "cell": "", "cols": "1", "rows": "1", "bits": "8",
                         "key": "", "owner": "", "note": "weapon picture of " + weapon["name"]})
    return rows


def command_strip_row():
    """The command buttons' strip: a 24 x 24 cell per command pictograph, in the order of
    icons.COMMANDS, then two 72 x 24 cells, in three bands (normal, pushed, disabled)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from artgen import icons  # noqa: E402
    return [{"kind": "picture", "folder": "bmp", "file": "com_btn.bmp", "width": str(24 * len(icons.COMMANDS) + 144),
             "height": "72", "cell": "", "cols": "", "rows": "", "bits": "8", "key": "", "owner": "",
             "note": "a command cell of 24x24 per pictograph, then 72x24 cells"}]


def bmp_info(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM" or len(data) < 54:
        raise ValueError("not a BMP file")
    size, offset = struct.unpack_from("<I", data, 2)[0], struct.unpack_from("<I", data, 10)[0]
    hsize, w, h, planes, bits, comp, isize, _, _, ncol = struct.unpack_from("<IiiHHIIiiI", data, 14)
    if size != len(data):
        raise ValueError("file size field %d, file %d bytes" % (size, len(data)))
    if hsize != 40 or planes != 1 or comp != 0 or h <= 0:
        raise ValueError("needs an uncompressed bottom-up BMP with a 40-byte header")
    if bits <= 8:
        ncol = ncol or (1 << bits)
        if ncol > (1 << bits):
            raise ValueError("%d colours for %d bits" % (ncol, bits))
    else:
        ncol = 0
    table = [(data[54 + 4 * i + 2] << 16) | (data[54 + 4 * i + 1] << 8) | data[54 + 4 * i] for i in range(ncol)]
    stride = ((bits * w + 31) // 32) * 4
    if offset != 54 + 4 * ncol or len(data) < offset + stride * h:
        raise ValueError("pixel rows do not follow the colour table")
    pixels = data[offset:offset + stride * h]
    used = set()
    if bits == 8:
        for y in range(h):
            used.update(pixels[y * stride:y * stride + w])
        if max(used) >= ncol:
            raise ValueError("pixel index beyond the colour table")
    return w, h, bits, table, used


def is_owner_blue(c):
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    return c != 0xFF00FF and b - max(r, g) >= 40


def check_picture(row, path):
    w, h, bits, table, used = bmp_info(path)
    errors = []
    if (w, h) != (int(row["width"]), int(row["height"])):
        errors.append("size %dx%d, expected %sx%s" % (w, h, row["width"], row["height"]))
    if bits != int(row["bits"]):
        errors.append("%d bits per pixel, expected %s" % (bits, row["bits"]))
    if row["cell"]:
        cw, ch = (row["cell"].split("x") + [row["cell"]])[:2]
        if int(cw) * int(row["cols"]) != w or int(ch) * int(row["rows"]) != h:
            errors.append("not a grid of %s x %s cells of %s" % (row["cols"], row["rows"], row["cell"]))
    if row["key"]:
        key = int(row["key"], 16)
        if key not in [table[i] for i in used]:
            errors.append("transparent key %s not used" % row["key"])
    if row.get("owner") == "Y" and not any(is_owner_blue(table[i]) for i in used):
        errors.append("no parts in the owner colour for the recolouring")
    if len(used) < 2:
        errors.append("picture is one flat colour")
    return errors


def check_sound(row, path):
    with wave.open(path, "rb") as w:
        errors = []
        if w.getsampwidth() * 8 != int(row["bits"]) or w.getcomptype() != "NONE":
            errors.append("not %s-bit PCM" % row["bits"])
        frames = w.getnframes()
        seconds = frames / float(w.getframerate())
        if not 0.02 <= seconds <= 30:
            errors.append("%.2f seconds long" % seconds)
        data = w.readframes(frames)
        peak = max(abs(v) for v in struct.unpack("<%dh" % (len(data) // 2), data)) if data else 0
        if peak < 1000:
            errors.append("silent (peak %d)" % peak)
    return errors


def main():
    args = sys.argv[1:]
    reproduce = None
    if "--reproduce" in args:
        i = args.index("--reproduce")
        reproduce = args[i + 1]
        del args[i:i + 2]
    manifest, game = args
    rows = read_manifest(manifest) + weapon_rows() + command_strip_row()
    failures = []
    for row in rows:
        path = os.path.join(game, row["folder"], row["file"])
        if not os.path.isfile(path):
            failures.append("%s/%s: missing" % (row["folder"], row["file"]))
            continue
        try:
            errs = check_picture(row, path) if row["kind"] == "picture" else check_sound(row, path)
        except (ValueError, wave.Error, struct.error, EOFError) as e:
            errs = [str(e)]
        failures += ["%s/%s: %s" % (row["folder"], row["file"], e) for e in errs]
    if reproduce:
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.check_call([sys.executable, reproduce, tmp])
            for row in rows:
                a = os.path.join(game, row["folder"], row["file"])
                b = os.path.join(tmp, row["folder"], row["file"])
                if os.path.isfile(a) and not (os.path.isfile(b) and filecmp.cmp(a, b, shallow=False)):
                    failures.append("%s/%s: differs when generated again" % (row["folder"], row["file"]))
    for f in failures:
        print(f)
    print("%d files checked, %d problems" % (len(rows), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
