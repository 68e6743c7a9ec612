#!/usr/bin/env python3
"""Fails when the board layer of the rules reaches up into the play layer: a file under one of
the board's folders of game/rules/ that includes a header of a play folder, of the game's other
folders or of the editor. The board (the map's searches, movement, combat numbers and supply)
is what the play layer (commands, game state, history, window services, turn, victory) and
the computer player build on. The board library's build sees only its own folders and runs
this check before it compiles; it names each such include by file and line, whether written
from the source root, relative to the file ("../commands/x.h"), with backslashes or in angle
brackets.
It fails too when any file of the rules opens a window itself: the rules reach windows only
through the window services, so no file under game/rules/ calls swMessageBox or includes a
header of game/uikit/.
Usage: check_rules_layers.py SOURCE_DIR"""
import pathlib
import re
import sys

BOARD = ('board', 'search', 'movement', 'combat', 'supply')
PLAY = ('commands', 'gamestate', 'history', 'services', 'turn', 'victory')
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')
MESSAGE_BOX = re.compile(r'\bswMessageBox\b')


def read(path):
    return path.read_text(encoding='utf-8', errors='replace')


def allowed(header):
    if header.startswith('gamedata/') or header.startswith('framework/'):
        return True
    parts = header.split('/')
    return len(parts) > 3 and parts[:2] == ['game', 'rules'] and parts[2] in BOARD


def resolve(root, path, header, angled):
    """The header as a path from the source root, or None for a header of the system. A quoted
    name beside the file, or one that climbs with "..", is taken from the file's folder; any
    other name with a folder is taken from the source root."""
    header = header.replace('\\', '/')
    if angled:
        return header if (root / header).exists() else None
    beside = path.parent / header
    if '/' not in header or header.startswith('.') or beside.exists():
        try:
            return beside.resolve().relative_to(root.resolve()).as_posix()
        except ValueError:
            return header  # outside the tree: named as written, so it is refused
    return header


def main():
    root = pathlib.Path(sys.argv[1])
    rules = root / 'game' / 'rules'
    faults = []
    for folder in PLAY + BOARD:
        if not (rules / folder).is_dir():
            faults.append('game/rules/%s/: folder missing (the layers name it)' % folder)
    for folder in sorted(p.name for p in rules.iterdir() if p.is_dir()):
        if folder not in PLAY + BOARD:
            faults.append('game/rules/%s/: in neither layer' % folder)
    for folder in BOARD:
        for path in sorted((rules / folder).rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            for number, line in enumerate(read(path).splitlines(), 1):
                found = INCLUDE.match(line)
                header = resolve(root, path, found.group(1), line.lstrip().replace(' ', '')[8:9] == '<') if found else None
                if header is not None and not allowed(header):
                    faults.append('%s:%d: includes from above: %s' %
                                  (path.relative_to(root), number, found.group(1)))
    for folder in PLAY + BOARD:
        for path in sorted((rules / folder).rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            name = path.relative_to(root).as_posix()
            for number, line in enumerate(read(path).splitlines(), 1):
                code = line.split('//', 1)[0]
                if MESSAGE_BOX.search(code):
                    faults.append('%s:%d: opens a message box itself (a window service shows it)' %
                                  (name, number))
                found = INCLUDE.match(line)
                header = resolve(root, path, found.group(1), line.lstrip().replace(' ', '')[8:9] == '<') if found else None
                if header is not None and header.startswith('game/uikit/'):
                    faults.append('%s:%d: includes a window helper: %s' % (name, number, found.group(1)))
    for fault in faults:
        print(fault)
    print('%d fault(s) in the layers of the rules' % len(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
