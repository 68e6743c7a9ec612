#!/bin/sh
# Sets up the machine, builds the game folder (the two programs and their data, not the
# tests) and starts the game from it, on the user's display (or a virtual one when there
# is none).
# Usage: tools/play.sh [build folder]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)   # any folder, also a relative one: the game starts elsewhere
"$root/tools/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    echo "play: configuring $build"
    if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
        -DHEXFRONT_TESTS=OFF >"$build/configure.log" 2>&1; then
        cat "$build/configure.log" >&2
        exit 1
    fi
fi
echo "play: building the game folder $build/Hexfront"
cmake --build "$build" --target vhgame vhedit master_data art maps help_pages
echo "play: starting the game"
cd "$build/Hexfront"
exec "$build/wine-run.sh" vhgame.exe
