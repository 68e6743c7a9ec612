#!/usr/bin/env python3
"""Checks that the pictures speak Japanese: every word of artgen/words.py is Japanese (except
the few the programs' own texts spell in Latin letters), and drawing every picture puts no
other word on a face.

Usage: test_faces.py"""
import os
import sys
import unicodedata

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artgen import catalogue, text, words  # noqa: E402


def is_latin_letter(ch):
    return ch.isalpha() and unicodedata.name(ch, "").startswith(("LATIN", "FULLWIDTH LATIN"))


def is_japanese_letter(ch):
    name = unicodedata.name(ch, "")
    return name.startswith(("CJK UNIFIED IDEOGRAPH", "HIRAGANA", "KATAKANA", "HALFWIDTH KATAKANA"))


def problem(word):
    """Why word may not stand on a face, or None."""
    if word in words.LATIN_WORDS:
        return None
    if any(is_latin_letter(c) for c in word):
        return "Latin letters"
    if not any(is_japanese_letter(c) for c in word):
        return "no Japanese letters"
    return None


def self_check():
    """The checker itself tells Japanese from the rest."""
    cases = [("決定", None), ("キャンセル", None), ("ﾐｻｲﾙ", None), ("武装1", None), ("修理・補充", None),
             ("ZOC", None), ("OK", "Latin letters"), ("ＯＫ", "Latin letters"), ("CHANGE 1", "Latin letters"),
             ("決定OK", "Latin letters"), ("16", "no Japanese letters"), ("", "no Japanese letters")]
    return ["checker: %r gives %r, expected %r" % (w, problem(w), want)
            for w, want in cases if problem(w) != want]


def main():
    failures = self_check()
    for w in words.all_words():
        why = problem(w)
        if why:
            failures.append("words.py: %r: %s" % (w, why))
    known = set(words.all_words())
    for (folder, name), make in sorted(catalogue.pictures().items()):
        del text.DRAWN[:]
        make()
        for s in sorted(set(text.DRAWN)):
            if s in known:
                continue
            if any(c.isalpha() for c in s):
                failures.append("%s/%s: %r is drawn but is no word of words.py" % (folder, name, s))
    for f in failures:
        print(f)
    print("%d face words, %d problems" % (len(known), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
