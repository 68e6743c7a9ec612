#!/bin/sh
# Sets up the machine, builds the game folder and starts the map and scenario editor, on the
# user's display (or a virtual one when there is none).
# Usage: tools/edit.sh [build folder]   (default: build)
exec "$(dirname "$0")/start.sh" edit vhedit.exe "the editor" "$@"
