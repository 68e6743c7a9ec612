#!/bin/sh
# Sets up the machine, builds the game folder (the two programs and their data, not the
# tests) and starts one of its programs from it, on the user's display (or a virtual one when
# there is none). Called by tools/play.sh and tools/edit.sh.
# Usage: tools/start.sh NAME PROGRAM.exe TEXT [build folder]
set -eu
name=$1
program=$2
text=$3
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/quiet.sh"
build=${4:-$root/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)   # any folder, also a relative one: the program starts elsewhere
"$root/tools/setup.sh"
configure_build "$name" "$root" "$build" -DHEXFRONT_TESTS=OFF
wine_prefix "$root" "$build"
echo "$name: building the game folder $build/Hexfront (log: $build/build.log)"
: >"$build/build.log"
logged "$name" "$build/build.log" cmake --build "$build" --target vhgame vhedit master_data art maps help_pages
log="$build/${program%.exe}.log"
echo "$name: starting $text (Wine's messages: $log)"
if [ -z "${DISPLAY:-}" ]; then
    echo "$name: no display here, so $text runs in an invisible virtual display; end it with Ctrl+C"
fi
cd "$build/Hexfront"
# Ctrl+C ends the program (build/wine-run.sh ends its Wine session and display): no failure.
interrupted=""
trap 'interrupted=1' INT
status=0
"$build/wine-run.sh" "$program" 2>"$log" || status=$?
if [ -n "$interrupted" ]; then
    echo "$name: $text was ended with Ctrl+C"
    exit 130
fi
if [ "$status" != 0 ]; then
    echo "$name: $text ended with code $status (the last lines of $log follow)" >&2
    tail -n 20 "$log" >&2
    exit "$status"
fi
