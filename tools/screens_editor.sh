#!/bin/sh
# Starts the real editor in a virtual display of its own, drives it as a person would, with
# keys sent by xdotool, and writes a PNG screenshot of what it shows into a folder: the
# start-up mode question, the main window, its menus, the map-open dialog with a bundled
# scenario selected, the opened scenario, and the save-changes question after an edit.
# Usage: tools/screens_editor.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens)
# The editor's settings file is put back as it was afterwards.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
build=$(cd "$build" && pwd)
out=${2:-$build/screens}
mkdir -p "$out"
out=$(cd "$out" && pwd)
game="$build/Hexfront"

if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$game/vhedit.exe" ]; then
    echo "screens_editor: no editor in $build; build it first (tools/build.sh)" >&2
    exit 1
fi
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screens_editor: $tool is missing; run tools/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
ini="$game/vhedit.ini"
[ -f "$ini" ] && cp "$ini" "$work/vhedit.ini.saved"
xvfb_pid=""
# The Wine processes on this script's display (other sessions of the prefix are left alone).
our_pids() {
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=${DISPLAY:-none}" && echo "$pid"
    done
}
cleanup() {
    # Only what this script started: the editor, its desktop and the virtual display.
    for pid in $(our_pids vhedit.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -f "$work/vhedit.ini.saved" ]; then cp "$work/vhedit.ini.saved" "$ini"; else rm -f "$ini"; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}
start_display 1280x1024x24
echo "screens_editor: virtual display $DISPLAY, screenshots into $out"

# No mode chosen yet: the editor asks first. Its maps come from the bundled map folder.
printf '[Environment]\r\nSimpleMode=2\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"

screen_sum() { import -window root "$work/now.png" 2>/dev/null && md5sum <"$work/now.png"; }
before=""
mark() { before=$(screen_sum); }
settle() {
    i=0
    while [ "$(screen_sum)" = "$before" ] && [ $i -lt 200 ]; do sleep 0.2; i=$((i + 1)); done
    last=""
    now=$(screen_sum)
    while [ "$now" != "$last" ]; do last=$now; sleep 1; now=$(screen_sum); done
}
shot() {
    import -window root "$out/$1.png"
    echo "screens_editor: $1.png"
}
key() { mark; xdotool key "$@"; settle; }
editor_running() { [ -n "$(our_pids vhedit.exe)" ]; }

mark
(cd "$game" && "$build/wine-run.sh" explorer /desktop=HexfrontEditor,1280x1024 vhedit.exe >"$work/editor.log" 2>&1 &)
settle
shot e01-startup-mode-question
key Tab space                      # the second button: normal mode
sleep 2
shot e02-main-window
key alt+f
shot e03-file-menu
key Escape Escape
key alt+e
shot e04-edit-menu
key Escape Escape
key alt+v
shot e05-view-menu
key Escape Escape
key alt+t
shot e06-tools-menu
key Escape Escape

# The map-open dialog lists the scenarios of the map folder; the focus is on the list.
key ctrl+o
shot e07-map-open-dialog
key Down                           # the first scenario, previewed
sleep 1
shot e08-map-open-preview
key Return
sleep 2
shot e09-scenario-opened

# Renumbering the troops changes the document: leaving now asks first.
key alt+e q
key alt+f m                        # the mode switch asks about the changes first
shot e10-save-changes-question
key Escape                         # cancel: the editor and its scenario stay
shot e11-after-cancel
key alt+f x
key Tab space                      # "いいえ": leave without saving
for _ in $(seq 150); do editor_running || break; sleep 0.2; done
if editor_running; then echo "screens_editor: the editor did not end" >&2; fi

echo "screens_editor: done; $(ls "$out"/e*.png | wc -l) screenshots in $out"

# Editor lists: the troop list, its display-item window and its two questions, reached by
# menu keys and clicks on a bundled scenario (files e20-); the editor is ended on exit.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
click() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
mark
(cd "$game" && "$build/wine-run.sh" explorer /desktop=HexfrontEditor,1280x1024 vhedit.exe >"$work/editor2.log" 2>&1 &)
settle
sleep 2
key ctrl+o
key Down
sleep 1
key Return
sleep 2
key alt+w b                        # the troop list of the first side
shot e20-troop-list
click 300 115                      # the first troop of the list
shot e21-troop-selected
click 741 70                       # ">>": the display-item window
shot e22-troop-list-columns
click 581 439                      # "解散" asks first
shot e23-disband-question
key n
click 681 74                       # "全部隊削除" asks first
shot e24-delete-all-question
key n
