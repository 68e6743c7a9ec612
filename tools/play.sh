#!/bin/sh
# Sets up, builds and starts the game from its game folder, on the user's display
# (or a virtual one when there is none).
# Usage: tools/play.sh [build folder]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/build.sh" "$build"
cd "$build/Hexfront"
exec "$build/wine-run.sh" vhgame.exe
