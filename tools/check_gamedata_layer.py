#!/usr/bin/env python3
"""Fails when the game data library reaches above itself: a file under gamedata/ that
includes a header of the game or the editor, or a member of a class declared in a gamedata/
header that is defined under game/, editor/, tools/ or bench/ (the class would then link only
with the game). It fails too when a file under gamedata/ includes a window, dialog, control or
bitmap header of the framework: windows, dialogs and pictures belong to the programs (the
shared ones to game/uikit/, the game's fonts and pictures to game/pictures/), with no exception.
Usage: check_gamedata_layer.py SOURCE_DIR"""
import pathlib
import re
import sys

UPPER = ('game', 'editor', 'tools', 'bench')
# The framework's windows, dialogs, controls, menus, device contexts, fonts and pictures.
WINDOWS = re.compile(r'\s*#\s*include\s*"framework/(sw(?:Window|FrameWindow|SubclassWindow|WindowReach|'
                     r'OwnedWindowStack|Dialog|DualModeDialog|Control\w*|\w*Button\w*|Menu|PopupRightClick|ToolTip|'
                     r'TreeView|UpDown|Bitmap\w*|DC|Font|GdiHandle|Region|ColorFilter|Surface|DirectDraw\w*|'
                     r'ImageArchive)\.h)"')


def read(path):
    return path.read_text(encoding='utf-8', errors='replace')


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    classes = set()
    for path in sorted((root / 'gamedata').rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        text = read(path)
        for number, line in enumerate(text.splitlines(), 1):
            if re.match(r'\s*#\s*include\s*"(%s)/' % '|'.join(UPPER), line):
                faults.append('%s:%d: includes from above: %s' % (path.relative_to(root), number, line.strip()))
            if WINDOWS.match(line):
                faults.append('%s:%d: includes a window, dialog or picture: %s' %
                              (path.relative_to(root), number, line.strip()))
        if path.suffix == '.h':
            # Classes at file level only: a nested name (Entry, Proc) is too common to look for.
            classes.update(re.findall(r'^(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]', text, re.M))
    if not classes:
        faults.append('no class found under gamedata/')
    # A definition outside its class starts at the beginning of a line: `type Class::Name(`.
    definition = re.compile(r'^[A-Za-z_][^=;(]*?\b(%s)::(~?\w+)\s*[({=;]' % '|'.join(sorted(classes)))
    for folder in UPPER:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            for number, line in enumerate(read(path).splitlines(), 1):
                found = definition.match(line)
                if found:
                    faults.append('%s:%d: defines %s::%s of gamedata/' %
                                  (path.relative_to(root), number, found.group(1), found.group(2)))
    for fault in faults:
        print(fault)
    print('%d fault(s); %d gamedata classes looked for' % (len(faults), len(classes)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
