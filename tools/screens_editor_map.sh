#!/bin/sh
# Screenshots of the editor's map window on a small made-up map, with its tool window and
# the land and troop palettes: the map as drawn, after a real pen stroke of forest dragged
# with the mouse (xdotool), at each cell size, the troop property dialog, the build-count
# window with the border-line and mine palettes, the tool window's hex pane, and the
# territory tints of border-line mode, the layers of a hex at each cell size, a placement
# area, and the build-count window after a pen stroke.
# Writes editor_map_*.png. EDITOR_MAP_RUNS="layers buildcount" runs only the runs named (of
# painted, property, layers, area, buildcount, windows, pane, popups).
# Usage: tools/screens_editor_map.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens; tools/screens.sh runs it as editor_map_screens)
set -eu
. "$(dirname "$0")/screens_bench_start.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
waits_name=screens_editor_map
. "$root/tools/screens_waits.sh"

# Starts the viewer with the scene and zoom; sets $stroke to "x0 y0 x1 y1".
start() {
    log="$out/editor_map_show.log"
    : >"$log"  # emptied now: the last run's lines must not be read as this one's
    "$build/wine-run.sh" "$build/bench/editor_map_show.exe" "$1" "$2" >"$log" 2>/dev/null &
    pid=$!
    stroke=""
    for _ in $(seq 1 240); do   # Wine starts slowly on a loaded machine
        stroke=$(grep -m1 '^stroke ' "$log" 2>/dev/null | tr -d '\r' | cut -d' ' -f2- || true)
        [ -n "$stroke" ] && break
        sleep 1
    done
    if [ -z "$stroke" ]; then
        echo "editor_map_show did not show its scene within 240 s" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    hold_still 3
}
stop() {
    # Ends the program (and nothing else: the build's prefix is its own).
    WINEPREFIX="$build/wineprefix" wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
shot() {
    grab shot "$out/$1.png" 1024x768+0+0
    echo "$out/$1.png"
}
runs() { case " ${EDITOR_MAP_RUNS:-$1} " in *" $1 "*) return 0 ;; esac; return 1; }

if runs painted; then
for zoom in 1 2 0; do
    cell=$((16 + 16 * zoom))
    start map "$zoom"
    set -- $stroke
    [ "$zoom" = 1 ] && shot editor_map_palettes
    # A pen stroke of forest: press, drag across several cells, release.
    xdotool mousemove "$1" "$2" mousedown 1
    steps=8
    i=1
    while [ $i -le $steps ]; do
        x=$(( $1 + ($3 - $1) * i / steps ))
        y=$(( $2 + ($4 - $2) * i / steps ))
        xdotool mousemove "$x" "$y"
        sleep 0.3
        i=$((i + 1))
    done
    xdotool mouseup 1
    hold_still 2
    xdotool mousemove 1010 750
    hold_still 1
    shot "editor_map_painted_$cell"
    stop
done
fi

if runs property; then
start property 1
shot editor_map_troop_property
stop
fi

# The layers of a hex at each cell size: a temporary bridge over a river, mines that some
# sides know of, a town holding troops, labels, and painted territories with their borders.
if runs layers; then
for zoom in 0 1 2; do
    start layers "$zoom"
    xdotool mousemove 1010 750
    hold_still 1
    shot "editor_map_layers_$((16 + 16 * zoom))"
    stop
done
fi

# A campaign placement area over a tank and a town, as placement-area mode shows it.
if runs area; then
for zoom in 1 2; do
    start area "$zoom"
    xdotool mousemove 1010 750
    hold_still 1
    shot "editor_map_area_$((16 + 16 * zoom))"
    stop
done
fi

# The build-count window after a pen stroke of blue towns: its figures follow each town.
if runs buildcount; then
start buildcount 1
set -- $stroke
xdotool mousemove "$1" "$2" mousedown 1
i=1
while [ $i -le 8 ]; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 ))
    sleep 0.3
    i=$((i + 1))
done
xdotool mouseup 1
xdotool mousemove 1010 750
hold_still 2
shot editor_map_build_count_painted
stop
fi

if runs windows; then
start windows 1
shot editor_map_windows
stop
fi

# The tool window's hex pane opened by its button, describing the hex under the mouse.
if runs pane; then
start pane 1
set -- $(grep -m1 '^pane ' "$log" | tr -d '\r' | cut -d' ' -f2-)
xdotool mousemove "$1" "$2" click 1
hold_still 2
xdotool mousemove "$3" "$4"
hold_still 1
xdotool mousemove $(( $3 + 2 )) "$4"
hold_still 2
shot editor_map_tool_pane
stop
fi

# Cell popups reached by right clicks: the building's missile settings (terrain mode), the
# mine and the border line (their modes), each with the headquarters overview beside the map.
popup_shot() {
    start "$1" 1
    set -- $(grep -m1 '^popup ' "$log" | tr -d '\r' | cut -d' ' -f2-) "$1" "$2"
    hold_still 4  # the overview and the palettes are drawn
    [ "$3" = building ] && shot editor_map_hq
    [ "$3" = border ] && shot editor_map_territory
    xdotool mousemove "$1" "$2" click 3
    hold_still 2
    xdotool mousemove $(( $1 + 20 )) $(( $2 + 10 )) click 1
    hold_still 3
    shot "editor_map_$4"
    stop
}
if runs popups; then
popup_shot building missile_dialog
popup_shot mine mine_dialog
popup_shot border border_dialog
fi
