#!/bin/sh
# Checks that the Wine steps of the set-up hold: each run makes a new Wine prefix (as
# tools/wine-prefix.sh does for a new build folder) and builds the bundled maps in it with the
# map builder (the build's own step: build/wine-run.sh with HEXFRONT_RERUN=1), in a folder of
# its own under a temporary folder. Runs RUNS times, PARALLEL at once; prints each run's result
# and time and ends with "N passed, N failed". Best run under load:
#     tools/load.sh tools/check-wine-setup.sh build 10 5
# Usage: tools/check-wine-setup.sh [build folder] [RUNS (10)] [PARALLEL (1)]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
parallel=${3:-1}
builder="$build/tools/mapbuilder/mapbuilder.exe"
if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$builder" ]; then
    echo "check: no map builder in $build; build it first (cmake --build $build --target mapbuilder)" >&2
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/hexfront-check.XXXXXX")
sources=$(ls "$root"/data/maps/*.v2?.txt)
expected=$(echo "$sources" | wc -l)

# one_run N: the prefix and the maps of run N; its output in run N's log.
one_run() {
    dir="$work/run$1"
    mkdir -p "$dir/map"
    start=$(date +%s)
    status=0
    # shellcheck disable=SC2086
    (cd "$dir" && env -u DISPLAY HEXFRONT_WINEPREFIX="$dir/wineprefix" HEXFRONT_RERUN=1 \
        "$build/wine-run.sh" "$builder" "$root/data/master" "$dir/map" $sources) >"$dir/log" 2>&1 || status=$?
    made=$(ls "$dir/map" | wc -l)
    spent=$(( $(date +%s) - start ))
    if [ "$status" = 0 ] && [ "$made" -ge "$expected" ] && [ -f "$dir/wineprefix/.hexfront-ready-4" ]; then
        echo "check: run $1 passed in $spent s"
        echo pass >"$dir/result"
    else
        echo "check: run $1 FAILED in $spent s (code $status, $made of $expected maps); the end of its logs follows"
        tail -n 20 "$dir/log"
        tail -n 20 "$dir/wineprefix.log" 2>/dev/null || true
        echo fail >"$dir/result"
    fi
}

echo "check: $runs runs of the prefix set-up and the map building, $parallel at once, in $work"
start=$(date +%s)
i=1
while [ "$i" -le "$runs" ]; do
    batch=""
    j=0
    while [ "$j" -lt "$parallel" ] && [ "$i" -le "$runs" ]; do
        one_run "$i" &
        batch="$batch $!"
        i=$((i + 1))
        j=$((j + 1))
    done
    for pid in $batch; do wait "$pid" || true; done
done
passed=$(cat "$work"/run*/result | grep -c pass || true)
failed=$((runs - passed))
spent=$(( $(date +%s) - start ))
echo "check: all runs took $((spent / 60)) min $((spent % 60)) s; logs in $work"
[ "$failed" = 0 ] && rm -rf "$work"/run*/wineprefix "$work"/run*/wineprefix.sessions
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
