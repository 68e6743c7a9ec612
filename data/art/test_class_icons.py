#!/usr/bin/env python3
"""Checks category.bmp, the 16-pixel class icons the lists and panels draw, against the map
symbols: column n of the sheet is the icon of class icon index n (a weapon's unit class, in the
programs' own class table; 57-63 the emplaced forms, 64-65 civilians), so on every colour row it
must show the same symbol as the 16-pixel map symbol that the weapons of that index name in the
weapon table, on the sheet's plate where the map symbol is transparent. Every cell is opaque:
the detail windows copy a cell as it stands, the lists and panels keyed, and both must show the
same icon. Prints every fault and exits 1 when there is one."""
import csv
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from artgen import units  # noqa: E402
from artgen.canvas import MAGENTA  # noqa: E402
from artgen.checks import fault, report  # noqa: E402

MASTER = os.path.join(HERE, "..", "master")
CLASS_TABLE = os.path.join(HERE, "..", "..", "gamedata", "WeaponRecord.cpp")
# The classes whose emplaced form (a weapon that changes into a faster one) has its own index.
EMPLACED = [25, 27, 29, 31, 32, 33, 35]
CIVILIAN_FIRST = 64
CIVILIAN_PICTURE_FIRST = 100     # the map symbols of the civilians' sheet start at 100
ROWS = 9                         # row 0 civilians and no side, rows 1-8 countries 0-7


def program_classes():
    """The unit class keywords in the order the programs number them."""
    with open(CLASS_TABLE, encoding="utf-8") as f:
        source = f.read()
    body = re.search(r"UnitClassKeywords\[UnitClassCount\] = \{(.*?)\};", source, re.S).group(1)
    return re.findall(r'"([^"]*)"', body)


def table(name):
    with open(os.path.join(MASTER, name), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def class_icon_index(weapon, move0, classes):
    """The column the programs pick for a weapon (its unit class, with the special codes)."""
    unit_class = classes.index(weapon["unit_class"])
    target = int(weapon["transform_to"] or 0)
    if target:
        if unit_class in EMPLACED and move0[target] > move0[int(weapon["id"])]:
            return 57 + EMPLACED.index(unit_class)
    elif unit_class in (37, 21) and weapon["name"].startswith("民間"):
        return CIVILIAN_FIRST if unit_class == 37 else CIVILIAN_FIRST + 1
    return unit_class


def shape(sheet, x, y, ground=MAGENTA):
    """A cell's drawing without its colours: ground (the map symbol's transparent key, the class
    icons' plate), ink, pale mark or coloured body."""
    def kind(c):
        return "." if c == ground else "i" if c == units.INK else "p" if c == units.PALE else "b"
    return tuple(kind(sheet.get(x + dx, y + dy)) for dy in range(16) for dx in range(16))


def check_opaque(category):
    """No cell may keep the key colour: a cell copied as it stands would show it as a box."""
    for row in range(category.h // 16):
        for n in range(category.w // 16):
            keyed = sum(1 for dy in range(16) for dx in range(16)
                        if category.get(16 * n + dx, 16 * row + dy) == MAGENTA)
            if keyed:
                fault("column %d, row %d: %d pixels of the key colour magenta" % (n, row, keyed))
                return


def check_class_names(classes):
    names = [name for name, _symbol in units.CLASS_ICONS]
    if len(classes) != 57:
        fault("the programs' class table has %d classes, not 57" % len(classes))
    if names[:57] != classes:
        fault("the icon table's classes 0-56 are not in the programs' order: %s" %
              [(n, a, b) for n, (a, b) in enumerate(zip(names, classes)) if a != b])
    emplaced = [classes[c] for c in EMPLACED]
    if names[57:64] != emplaced:
        fault("the icon table's columns 57-63 are %s, not the emplaced %s" % (names[57:64], emplaced))


def check_columns(classes):
    weapons = table("weapon.csv")
    move0 = {int(m["weapon_id"]): int(m["move"]) for m in table("weapon_mode.csv") if m["mode"] == "0"}
    symbols = {}                 # class icon index -> {16-pixel map symbol: weapon names}
    for w in weapons:
        n = class_icon_index(w, move0, classes)
        symbols.setdefault(n, {}).setdefault(int(w["wt_picture_16"]), []).append(w["name"])
    category = units.category_sheet()
    if category.h != ROWS * 16:
        fault("category.bmp has %d rows of icons, the programs read %d" % (category.h // 16, ROWS))
    map_symbols = units.icon_sheet(16)
    for n in sorted(symbols):
        pictures = symbols[n]
        if n >= CIVILIAN_FIRST:
            for p, names in pictures.items():
                if p - CIVILIAN_PICTURE_FIRST != n - CIVILIAN_FIRST:
                    fault("column %d (civilians) is drawn for %s, whose map symbol is %d"
                          % (n, names, p))
            continue
        wanted = {p: shape(map_symbols, (p // 16) * 16, (p % 16) * 16) for p in pictures}
        for row in range(ROWS):
            got = shape(category, 16 * n, 16 * row, units.CATEGORY_PLATE)
            if got not in wanted.values():
                fault("column %d (%s), row %d: not the map symbol %s of %s"
                      % (n, units.CLASS_ICONS[n][0], row, sorted(pictures),
                         sorted(sum(pictures.values(), []))))
                break
    # A column no weapon of the table uses shows what the columns of its class's name show.
    names = [name for name, _symbol in units.CLASS_ICONS]
    for n in range(len(names)):
        kin = [m for m in symbols if m < CIVILIAN_FIRST and m != n and names[m] == names[n]]
        if n not in symbols and kin and shape(category, 16 * n, 16) != shape(category, 16 * kin[0], 16):
            fault("column %d (%s) differs from column %d of the same class" % (n, names[n], kin[0]))


def main():
    classes = program_classes()
    check_class_names(classes)
    check_columns(classes)
    check_opaque(units.category_sheet())
    return report()


if __name__ == "__main__":
    sys.exit(main())
