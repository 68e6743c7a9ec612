#!/bin/sh
# Sets up the machine, builds the game folder and starts the game, on the user's display (or
# a virtual one when there is none).
# Usage: tools/play.sh [build folder]   (default: build)
exec "$(dirname "$0")/start.sh" play vhgame.exe "the game" "$@"
