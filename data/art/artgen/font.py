"""A 3 x 5 pixel font for the member-count digits; words are drawn by text.py."""

_GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111",
    "+": "000010111010000", "-": "000000111000000", "/": "001001010100100", " ": "000000000000000",
    "%": "101001010100101", ".": "000000000000010", "<": "001010100010001", ">": "100010001010100",
}


def text_width(s, scale=1):
    return max(0, len(s) * 4 * scale - scale)


def draw_text(cv, x, y, s, colour, scale=1, shadow=None):
    if shadow is not None:
        draw_text(cv, x + scale, y + scale, s, shadow, scale)
    for i, ch in enumerate(s):
        bits = _GLYPHS[ch]  # digits and signs only: a word belongs in words.py
        for k, b in enumerate(bits):
            if b == "1":
                cv.rect(x + i * 4 * scale + (k % 3) * scale, y + (k // 3) * scale, scale, scale, colour)


def draw_text_centred(cv, x, y, w, h, s, colour, scale=1, shadow=None):
    draw_text(cv, x + (w - text_width(s, scale)) // 2, y + (h - 5 * scale) // 2, s, colour, scale, shadow)
