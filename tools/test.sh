#!/bin/sh
# Sets up, builds and runs every test under Wine, as many at once as the machine has cores,
# each in a virtual display and a Wine session of its own.
# Usage: tools/test.sh [build folder]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/tools/build.sh" "$build"
jobs=$(nproc 2>/dev/null || echo 2)
echo "test: running the tests, $jobs at a time"
cd "$build"
# No test draws on the user's display: each starts its own.
unset DISPLAY
exec ctest --output-on-failure --no-label-summary -j"$jobs"
