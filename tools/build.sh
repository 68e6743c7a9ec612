#!/bin/sh
# Sets up the machine when needed and builds the programs, the game folder and the tests.
# Usage: tools/build.sh [build folder]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
elif grep -q '^HEXFRONT_TESTS:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
    # A folder that tools/play.sh made for playing only: the tests are wanted now.
    cmake -S "$root" -B "$build" -DHEXFRONT_TESTS=ON
fi
cmake --build "$build"
