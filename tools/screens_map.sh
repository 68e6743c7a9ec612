#!/bin/sh
# Screenshots of the map window on a bundled scenario at each cell size, by day and by
# night, each with the blue tank's movement range shown: the tank is selected by a real
# click (xdotool) as a user would. Writes build/screens/map_<cell>_<day|night>.png, and
# map_32_zones.png with every zone of control and interception zone the blue side sees, and
# map_<cell>_bridges.png with a temporary bridge over its river, a ship under a bridge's deck
# and a tank in production beside the tank. MAP_RUNS="1 bridges,2 bridges" runs only the runs named.
# Usage: tools/screens_map.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens; tools/screens.sh ends with it)
set -eu
. "$(dirname "$0")/screens_bench_start.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
waits_name=screens_map
. "$root/tools/screens_waits.sh"
for run in "0 day" "0 night" "1 day" "1 night" "2 day" "2 night" "1 zones" "1 bridges" "2 bridges"; do
    case ",${MAP_RUNS:-$run}," in *",$run,"*) ;; *) continue ;; esac
    zoom=${run% *}
    light=${run#* }
    cell=$((16 + 16 * zoom))
    {
        log="$out/map_show.log"
        "$build/wine-run.sh" "$build/bench/map_show.exe" "$zoom" "$light" >"$log" 2>/dev/null &
        pid=$!
        point=""
        for _ in $(seq 1 240); do   # Wine starts slowly on a loaded machine
            point=$(grep -m1 '^troop ' "$log" 2>/dev/null | tr -d '\r' || true)
            [ -n "$point" ] && break
            sleep 1
        done
        if [ -z "$point" ]; then
            echo "map_show did not show its scene within 240 s" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
        x=$(echo "$point" | cut -d' ' -f2)
        y=$(echo "$point" | cut -d' ' -f3)
        hold_still 2
        # The mouse leaves the map at once, so that the hex's quick information (shown only
        # while the mouse rests on the map) does not cover the range.
        xdotool mousemove "$x" "$y" click 1 mousemove 5 5
        hold_still 3
        grab shot "$out/map_${cell}_${light}.png" 1024x768+0+0
        echo "$out/map_${cell}_${light}.png"
        # Ends the program (and nothing else: the build's prefix is its own).
        WINEPREFIX="$build/wineprefix" wineserver -k 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    }
done
