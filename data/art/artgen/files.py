"""Writers for 8-bit BMP, 16-bit PCM WAV and RGB PNG, byte for byte the same on every run."""
import struct
import zlib
import wave

from .canvas import split, MAGENTA

PROTECTED = (MAGENTA, 0x000000, 0xFF0000, 0xFFFFFF)


def _reduce(colours, bits):
    mask = (0xFF << bits) & 0xFF
    half = (1 << bits) >> 1

    def q(c):
        if c in PROTECTED:
            return c
        r, g, b = split(c)
        r, g, b = (r & mask) | half, (g & mask) | half, (b & mask) | half
        v = (r << 16) | (g << 8) | b
        return v if v != MAGENTA else 0xFE01FE
    return q


def palette_of(px):
    """The sorted colour table of the pixels and the pixel-to-index map; colours are
    coarsened step by step when there are more than 256 of them."""
    colours = set(px)
    remap = None
    bits = 0
    while len(colours) > 256:
        bits += 1
        remap = _reduce(colours, bits)
        colours = {remap(c) for c in set(px)}
    table = sorted(colours)
    index = {c: i for i, c in enumerate(table)}
    if remap is not None:
        index = {c: index[remap(c)] for c in set(px)}
    return table, index


def write_bmp(path, canvas, extra_colours=()):
    """An 8-bit bottom-up BMP with a colour table (the recolouring works on the table)."""
    table, index = palette_of(canvas.px + list(extra_colours))
    w, h = canvas.w, canvas.h
    stride = (w + 3) & ~3
    pad = b"\0" * (stride - w)
    rows = []
    for y in range(h - 1, -1, -1):
        rows.append(bytes(map(index.__getitem__, canvas.px[y * w:(y + 1) * w])) + pad)
    pal = b"".join(struct.pack("<BBBB", c & 255, (c >> 8) & 255, (c >> 16) & 255, 0) for c in table)
    image = b"".join(rows)
    offset = 14 + 40 + len(pal)
    head = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(image), 2835, 2835, len(table), 0)
    with open(path, "wb") as f:
        f.write(head + info + pal + image)


def write_wav(path, samples, rate=22050, peak=0.8):
    """Mono 16-bit PCM, scaled so that every sound peaks at the same level (no clipping)."""
    top = max((abs(s) for s in samples), default=0.0)
    gain = peak / top if top > 0 else 1.0
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s * gain)) * 32767))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def write_png(path, canvas):
    raw = bytearray()
    w = canvas.w
    for y in range(canvas.h):
        raw.append(0)
        for c in canvas.px[y * w:(y + 1) * w]:
            raw += bytes(split(c))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, canvas.h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
