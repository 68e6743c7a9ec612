#!/bin/sh
# Sets up the machine when needed and builds the programs, the game folder and the tests.
# Prints one line per step; the build's own output goes to <build folder>/build.log.
# Usage: tools/build.sh [build folder]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/quiet.sh"
build=${1:-$root/build}
"$root/tools/setup.sh"
configure_build build "$root" "$build"
if grep -q '^HEXFRONT_TESTS:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
    # A folder that tools/play.sh made for playing only: the tests are wanted now.
    logged build "$build/configure.log" cmake -S "$root" -B "$build" -DHEXFRONT_TESTS=ON
fi
wine_prefix "$root" "$build"
echo "build: building the programs, the game folder and the tests (log: $build/build.log)"
: >"$build/build.log"
logged build "$build/build.log" cmake --build "$build"
