#!/bin/sh
# Screenshots of the troop detail window for a tank, a SAM launcher, a ship, an aircraft and
# the civilians, and of a scenario's victory conditions in the game's read-only form
# (勝利条件確認), from the bench viewer bench/detail_show.exe. Writes
# detail_<what>.png and victory_info.png into the screenshot folder.
# Usage: tools/screens_details.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens)
set -eu
. "$(dirname "$0")/screens_bench_start.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
waits_name=screens_details
. "$root/tools/screens_waits.sh"
shot() {
    name=$1
    shift
    log="$out/detail_show.log"
    "$build/wine-run.sh" "$build/bench/detail_show.exe" "$@" >"$log" 2>/dev/null &
    pid=$!
    for _ in $(seq 1 240); do   # Wine starts slowly on a loaded machine
        grep -q '^shown' "$log" 2>/dev/null && break
        sleep 1
    done
    if ! grep -q '^shown' "$log" 2>/dev/null; then
        echo "detail_show did not show $name within 240 s" >&2
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    hold_still 5 70
    grab shot "$out/$name.png"
    echo "$out/$name.png"
    # Ends the program (and nothing else: the build's prefix is its own).
    WINEPREFIX="$build/wineprefix" wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
shot detail_tank 191 0
shot detail_sam 301 0
shot detail_ship 431 0
shot detail_aircraft 11 0
shot detail_civilians 379 8
shot victory_info victory 'map\five_rivers.v2s'
