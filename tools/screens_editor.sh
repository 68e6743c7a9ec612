#!/bin/sh
# Starts the real editor in a virtual display of its own, drives it as a person would, with
# keys sent by xdotool, and writes a PNG screenshot of what it shows into a folder: the
# start-up mode question, the main window, its menus, the map-open dialog with a bundled
# scenario selected, the opened scenario, and the save-changes question after an edit.
# Usage: tools/screens_editor.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens)
# The editor's settings file is put back as it was afterwards.
set -eu
. "$(dirname "$0")/screens_folders.sh"
game="$build/Hexfront"

if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$game/vhedit.exe" ]; then
    echo "screens_editor: no editor in $build; build it first (tools/build.sh)" >&2
    exit 1
fi
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "screens_editor: $tool is missing; run tools/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
ini="$game/vhedit.ini"
[ -f "$ini" ] && cp "$ini" "$work/vhedit.ini.saved"
xvfb_pid=""
wm_pid=""
# The Wine processes on this script's display (other sessions of the prefix are left alone).
our_pids() {
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=${DISPLAY:-none}" && echo "$pid"
    done
}
cleanup() {
    # Only what this script started: the editor, its desktop and the virtual display.
    for pid in $(our_pids vhedit.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -f "$work/vhedit.ini.saved" ]; then cp "$work/vhedit.ini.saved" "$ini"; else rm -f "$ini"; fi
    rm -rf "$work"
}
# A signal ends the script (its EXIT trap cleans up); a trap that only cleaned up would go on.
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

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
waits_name=screens_editor
. "$root/tools/screens_waits.sh"
# SCREENS_WM names a window manager to run on the display (twm, say): the editor's clicks
# then go through it as on a desktop with one.
if [ -n "${SCREENS_WM:-}" ]; then
    "$SCREENS_WM" >/dev/null 2>&1 &
    wm_pid=$!
    hold_still 1
fi

# No mode chosen yet: the editor asks first. Its maps come from the bundled map folder.
printf '[Environment]\r\nSimpleMode=2\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"

key() { mark; xdotool key "$@"; settle; }
click() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
rclick() { mark; xdotool mousemove "$1" "$2" click 3; settle; }
editor_running() { [ -n "$(our_pids vhedit.exe)" ]; }
# Ends an editor still open from the steps before (the editor runs once at a time) and starts
# it again on the virtual desktop; its output goes to $work/<name>.log.
start_editor() {
    for pid in $(our_pids vhedit.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    for _ in $(seq 50); do editor_running || break; sleep 0.2; done
    (cd "$game" && "$build/wine-run.sh" explorer /desktop=HexfrontEditor,1280x1024 vhedit.exe >"$work/$1.log" 2>&1 &)
    wait_shown 240
}
# The map-open dialog by its key, the first bundled scenario chosen and opened.
open_first_scenario() {
    open_map_dialog
    key Down
    hold_still 1
    key Return
    wait_map_opened
}
# The map-open dialog, waited for: on a loaded machine it comes seconds after the keys, and
# keys sent before it go to the map window.
# A key sent while the new editor's window has not yet taken the keyboard goes nowhere
# (seen on a loaded machine: no dialog within two minutes); a click on its caption gives it
# the keyboard, and the key is sent again.
open_map_dialog() {
    for _ in 1 2; do
        key ctrl+o
        wait_until 45 "window マップを開く" window_shown マップを開く 2>/dev/null && return 0
        window_shown マップを開く && return 0
        click 900 12
    done
    key ctrl+o
    wait_window マップを開く 90 || true
}
# Waits until the editor's title names the opened map instead of a new one.
wait_map_opened() {
    wait_until 120 "an opened map in the editor's title" map_in_title || true
    hold_still 2
}
map_in_title() { ! xdotool search --onlyvisible --name '\[新規マップ\]' >/dev/null 2>&1; }
# Leaves the editor by its File menu without saving and waits for it to end.
end_editor() {
    key alt+f x
    key Tab space                  # "いいえ": leave without saving
    for _ in $(seq 150); do editor_running || break; sleep 0.2; done
    if editor_running; then echo "screens_editor: the editor did not end" >&2; fi
}

# SCREENS_EDITOR_ONLY names the parts to run (all when it is empty or unset), several at once
# separated by spaces: base the first start, the map settings and the campaign editor;
# files_and_tables the underlay and save preview, the weapon list, the map thumbnails, the
# floating windows and the label headers; views the last section (tools/screens_editor_views.sh),
# palettes the palette windows (tools/screens_editor_palettes.sh), game_windows the game's
# windows opened from the editor's menu, lists the troop list with its display-item window,
# auto_move the battle comparison, the label lists and the auto-move window, floating the arm
# change and the floating windows, hex_pane the tool window's hex pane and the territory tints,
# painted the pen strokes of terrain at each zoom, menus_follow the tool window after the menus,
# the frame resized and the label popup, carrier_cargo a carrier's carried troops reached by a
# right click, palette_turn the troop palette after a turn is picked in the troop list. (tools/screens.sh runs them as several sections side by side.)
editor_part() {
    [ -z "${SCREENS_EDITOR_ONLY:-}" ] && return 0
    case " $SCREENS_EDITOR_ONLY " in *" $1 "*) return 0 ;; esac
    return 1
}
if editor_part base; then
start_editor editor
shot e01-startup-mode-question
key Tab space                      # the second button: normal mode
hold_still 2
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
open_map_dialog
shot e07-map-open-dialog
key Down                           # the first scenario, previewed
hold_still 1
shot e08-map-open-preview
key Return
wait_map_opened
shot e09-scenario-opened

# Renumbering the troops changes the document: leaving now asks first.
key alt+e q
key alt+f m                        # the mode switch asks about the changes first
shot e10-save-changes-question
key Escape                         # cancel: the editor and its scenario stay
shot e11-after-cancel
end_editor

echo "screens_editor: first start done"
fi

# Editor lists (alone with SCREENS_EDITOR_ONLY=lists): the troop list, its display-item window
# and its two questions, reached by menu keys and clicks on a bundled scenario (files e20-);
# the editor is ended on exit.
if editor_part lists; then
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
start_editor editor2
hold_still 2
open_first_scenario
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
fi

# ---- Scenario dialogs and the campaign editor --------------------------------------------
# The editor again, in normal mode, on the first bundled scenario; each dialog is opened from
# its menu and its buttons are clicked with the mouse where the dialog shows them.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nCampaignPath=%s\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$work" 2>/dev/null | tr -d '\r')" >"$ini"
# The top-left corner of the active dialog's client area: the caption in the active
# caption's colour ($caption_colour) that lies below the main window's own caption. With
# caption_colour=sample, that colour instead: the main window's active caption's.
dialog_origin() {
    if [ "$caption_colour" = sample ]; then
        grab pixel 300 10 || return 0
        printf '%02x%02x%02x\n' $grab_reply
        return 0
    fi
    grab band "$caption_colour" 30 || { echo "0 0"; return 0; }
    if [ "$grab_reply" = none ]; then
        echo "screens_editor: no dialog caption in the colour $caption_colour (after ${last_shot:-the start})" >&2
        echo "0 0"
        return 0
    fi
    set -- $grab_reply
    echo "$1 $(($2 + 3))"
}
# Clicks the point (x, y) of the active dialog's client area.
click_in_dialog() {
    set -- $(dialog_origin) "$1" "$2"
    mark
    xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
    settle
}

# ---- Editor lists and map, seventh part ----------------------------------------------------------
# The editor on the first bundled scenario in troop mode: a troop whose weapon has two modes
# (green's at hex 6,3) right-clicked, "武装交換" chosen from its menu: the arm-change dialog; then
# the tool window, the weapon list, the terrain list and the auto-move window opened and the
# frame's title bar clicked: they stay drawn above the frame (files e72-e74).
# SCREENS_EDITOR_ONLY=floating runs only this part.
floating_window_screens() {
    start_editor editor7
    hold_still 2
    open_first_scenario
    key alt+e b                        # troop mode
    rclick 228 128                     # the troop's menu
    shot e72-troop-menu
    key Down Down Down Return          # "武装交換"
    hold_still 1
    shot e73-arm-change-dialog
    key alt+F4                         # its close box: Escape is no command of the dialog
    key alt+w o                        # the tool window
    key alt+w w                        # the weapon list
    xdotool mousemove 640 10 click 1; hold_still 2
    key alt+w d                        # the terrain list
    xdotool mousemove 640 10 click 1; hold_still 2
    key alt+w i                        # the auto-move window
    click 640 10                       # the frame's title bar
    hold_still 2
    shot e74-floating-windows-above-frame
    end_editor
    echo "screens_editor: arm change and floating windows done"
}
if editor_part base; then
# An editor still open from the steps above is ended first (the editor runs once at a time).
start_editor editor3
hold_still 2
caption_colour=sample
caption_colour=$(dialog_origin)
open_first_scenario

key alt+e m                        # the condition settings
hold_still 2
shot e40-condition-settings
click_in_dialog 249 650            # "マップコメント"
shot e41-map-comment
key Escape
click_in_dialog 347 650            # "見出し設定"
shot e42-headline-settings
key Escape
click_in_dialog 53 650             # "ルール設定"
shot e43-rule-setting
click_in_dialog 344 416            # its "ｷｬﾝｾﾙ"
click_in_dialog 151 650            # "勝利条件設定"
shot e44-victory-conditions
click_in_dialog 260 260            # its "ｷｬﾝｾﾙ"
click_in_dialog 595 650            # "ｷｬﾝｾﾙ"

key alt+e s                        # the scenario settings
shot e45-scenario-settings
click_in_dialog 194 634            # the briefing preview
shot e46-briefing-preview
key Return
click_in_dialog 530 634            # "ｷｬﾝｾﾙ"

key alt+e z                        # the map size
shot e47-map-size
click_in_dialog 156 144            # "ｷｬﾝｾﾙ"
key alt+e x                        # the colour swap
shot e48-colour-swap
click_in_dialog 160 62             # "ｷｬﾝｾﾙ"

key alt+f c                        # a new campaign, with its link tree beside it
shot e49-campaign-editor
click_in_dialog 48 308             # "マップ読込": the map-open dialog
key Down
hold_still 1
key Return
hold_still 1
shot e50-campaign-first-map
click_in_dialog 468 60             # the win link's list
key Down Down Down Return          # "マップ追加"
key Down Down
hold_still 1
key Return
hold_still 1
shot e51-campaign-two-maps
click_in_dialog 528 308            # "閉じる": not saved, so it asks
shot e52-campaign-close-question
key Return                         # yes: leave the campaign unsaved

end_editor
echo "screens_editor: scenario dialogs done; $(ls "$out"/e4*.png "$out"/e5*.png | wc -l) screenshots"
fi

# ---- Editor lists, second part ---------------------------------------------------------------
# The editor again on the first bundled scenario: the battle comparison, a reinforcement put on
# the map for turn 2 and the troop list's reinforcement-turn dialogs and troop detail, the
# terrain and troop label lists, the auto-move window and a route laid with it
# (files e25-e33). SCREENS_EDITOR_ONLY=auto_move runs only this part.
if editor_part auto_move; then
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
start_editor editor4
hold_still 2
open_first_scenario
key alt+e Up Return                # the battle comparison (the last item of the menu)
shot e25-battle-comparison
key Escape
key alt+e c                        # reinforcement mode: a troop of the palette for turn 2
click "${HEXFRONT_LAND_X:-400}" "${HEXFRONT_LAND_Y:-400}"
key alt+e b                        # back to troop mode
key alt+w b                        # the troop list
click 473 74                       # "増援ﾀｰﾝ変更"
shot e26-reinforcement-turn-change
key alt+F4                         # closed: Escape is no command of the turn dialogs
click 577 74                       # "ﾀｰﾝ別削除"
shot e27-reinforcement-turn-delete
key alt+F4
click 300 115                      # the first troop of the list
click 629 439                      # "詳細"
# The detail window draws its picture and tables after its first buttons, with a pause while
# it reads the troop's picture: a still screen of two seconds may come between.
wait_window 部隊詳細情報 30 && hold_still 4
shot e28-troop-detail
key Escape
rclick 300 300                     # a right click closes the troop list
xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys again
key alt+w l                        # the terrain label list
shot e29-terrain-label-list
rclick 200 300                     # a right click closes it
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w u                        # the troop label list
shot e30-troop-label-list
rclick 200 300
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w i                        # the auto-move window
shot e31-auto-move-window
click 82 115                       # "選択": troops are chosen on the map
click 133 610                      # the frigate on the coast
shot e32-auto-move-troop-chosen
click 82 142                       # "目的地": the route is laid through its reach
click 94 648                       # a waypoint out at sea
click 63 731                       # and another
shot e33-auto-move-route
end_editor
echo "screens_editor: editor lists done"
fi

if editor_part files_and_tables; then
# ---- Underlay picture and the save dialogs' preview ----------------------------------------
# The editor again on the first bundled scenario: an underlay picture opened from the File
# menu, placed with the position dialog by a click in its miniature, shown blended with the
# map and alone; the scenario save dialog with its preview of the first bundled scenario; the tool window's
# strip buttons (files e60-e65).
# The open dialog starts in the remembered underlay folder, so the picture's bare name is
# typed: a Windows path's backslashes do not survive xdotool's typing under every keymap.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nEbauchePath=%s\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$work" 2>/dev/null | tr -d '\r')\\" >"$ini"
python3 - "$work/trace.bmp" <<'PY'
import struct, sys
w, h = 640, 480  # a drawn "scan": a grid of roads over green fields, a blue lake
rows = []
for y in range(h - 1, -1, -1):
    row = bytearray()
    for x in range(w):
        if x % 80 < 4 or y % 60 < 4: b, g, r = 40, 40, 40
        elif (x - 320) ** 2 + (y - 240) ** 2 < 90 ** 2: b, g, r = 200, 120, 40
        else: b, g, r = 90, 170, 110
        row += bytes((b, g, r))
    rows.append(bytes(row))
image = b''.join(rows)
head = b'BM' + struct.pack('<IHHI', 54 + len(image), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(image), 0, 0, 0, 0)
open(sys.argv[1], 'wb').write(head + info + image)
PY
start_editor editor5
hold_still 2
caption_colour=sample
caption_colour=$(dialog_origin)
open_first_scenario
key alt+f d                        # "下絵を開く": the system's open dialog
hold_still 1
xdotool type --delay 20 trace.bmp
key Return
hold_still 1
shot e60-underlay-position
click_in_dialog 40 40              # the picture's centre there, in the miniature
shot e61-underlay-placed
key Return                         # OK
key alt+t m t                      # shown see-through over the map
hold_still 1
shot e62-underlay-blended
key alt+t m u                      # the underlay alone
hold_still 1
shot e63-underlay-only
key alt+t m m                      # the map again
key alt+f y                        # save as a scenario: the game's preview of the file under the cursor
hold_still 2
click_in_dialog 170 43             # the first bundled scenario in the file list: the preview fills
hold_still 2
shot e64-save-dialog-preview
key Escape
key alt+w o                        # the tool window: its toggles drawn from their strips
hold_still 1
shot e65-tool-window
end_editor
echo "screens_editor: underlay and save preview done"
# ---- Editor lists and map, fifth part ------------------------------------------------------------
# The editor on the first bundled scenario: the weapon list from the window menu, a weapon's
# detail window opened by a double click on the list's first row, the terrain list and the
# terrain movement table (files e66-e69), the terrain evasion table and the transport terrain
# table (files e78-e79).
start_editor editor5
hold_still 2
open_first_scenario
key alt+w w                        # the weapon list
shot e66-weapon-list
mark
xdotool mousemove 313 118 click --repeat 2 --delay 80 1  # the first weapon, double clicked
settle
shot e67-weapon-detail
xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys again
key alt+w d                        # the terrain list
shot e68-terrain-list
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w e                        # the terrain movement table
shot e69-terrain-movement-table
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w f                        # the terrain evasion table
shot e78-terrain-evasion-table
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w y                        # the terrains a transport may land on
shot e79-transport-terrain-table
xdotool mousemove 640 10 click 1; hold_still 2
end_editor
echo "screens_editor: weapon list done"
# ---- Editor main window, sixth part ---------------------------------------------------------------
# The map-open dialog's thumbnail of a bundled scenario, and the import's open dialog previewing
# an old map of our own making (files e70-e71), reached by keys and a click.
for pid in $(our_pids vhedit.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
for _ in $(seq 50); do editor_running || break; sleep 0.2; done
mkdir -p "$work/old"
python3 - "$work/old/coast.zm2" <<'PY'
import struct, sys
# An old-format 64 x 64 map: plains, a strait of water and three capitals.
labels, cells, sides = 135412, 41204, 40724
b = bytearray(labels + 78 * 20)
def text(o, s): e = s.encode("cp932"); b[o:o + len(e)] = e
text(0, "MWMAP"); b[14] = 101; text(16, "旧作の海峡"); text(2576, "旧海峡"); struct.pack_into("<H", b, 2608, 80); b[2666] = 2
text(sides, "北"); struct.pack_into("<H", b, sides + 20, 2); b[sides + 24] = 1; struct.pack_into("<i", b, sides + 64, 70000)
for i in range(4096):
    col, row = i % 64, i // 64
    code = 5 if abs(col - row) < 5 or abs(col + row - 90) < 3 else 1
    struct.pack_into("<H", b, cells + 22 * i, code)
for (col, row, side) in ((10, 40, 1), (50, 12, 2), (30, 55, 0)):
    struct.pack_into("<H", b, cells + 22 * (row * 64 + col), 27); b[cells + 22 * (row * 64 + col) + 2] = side
open(sys.argv[1], "wb").write(b)
PY
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\nOtherPath=%s\r\nFilterIndex=1\r\n' \
    "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" \
    "$("$build/wine-run.sh" winepath -w "$work/old" 2>/dev/null | tr -d '\r')\\" >"$ini"
(cd "$game" && "$build/wine-run.sh" explorer /desktop=HexfrontEditor,1280x1024 vhedit.exe >"$work/editor6.log" 2>&1 &)
wait_shown 240
hold_still 2
open_map_dialog
key Down                           # the first scenario: its thumbnail
hold_still 1
shot e70-map-open-thumbnail
key Escape
key alt+f e                        # the import's open dialog on the folder of the old map
hold_still 2
click 167 86   # the old map in the file list: its preview
hold_still 1
shot e71-import-preview
key Escape
key alt+f x
for _ in $(seq 150); do editor_running || break; sleep 0.2; done
if editor_running; then echo "screens_editor: the editor did not end" >&2; fi
echo "screens_editor: map thumbnails done"
floating_window_screens
# ---- Editor main window, seventh part -------------------------------------------------------------
# The first bundled scenario opened: its rivers drawn along their joins; the terrain label list
# with its header strips, sorted by a click on "ラベル", and the troop label list's headers
# (files e75-e77), reached by keys and clicks.
printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
start_editor editor8
hold_still 2
open_first_scenario
shot e75-bundled-rivers
key alt+w l                        # the terrain label list
click 200 62                       # its "ラベル" header: sorted by the label text
shot e76-terrain-label-headers
rclick 200 300                     # a right click closes it
xdotool mousemove 640 10 click 1; hold_still 2
key alt+w u                        # the troop label list
shot e77-troop-label-headers
rclick 200 300
xdotool mousemove 640 10 click 1; hold_still 2
end_editor
echo "screens_editor: label headers and rivers done"
fi
# ---- The game's own windows from the editor's menu ------------------------------------------------
# The editor on the first bundled scenario: the production type sub-menu of the File menu and the
# production type list in its three modes, the rule list, and the side colour dialog with the green
# side's hue changed, applied and confirmed: the map's troops in the new colour (files e80-e87).
# In the edit mode, with no user types yet, the copy button on the empty first slot opens the copy
# dialog; the second type of its list copied in, the weapon-list button opens its save dialog; in
# the write mode the slot's button opens the export's save dialog (files e81a-e81c, e83a). The list
# (500 x 480) is centred over the frame's client area, its top-left corner at PT_X, PT_Y. The game
# folder's user types and colours are put back afterwards.
editor_game_window_screens() {
    for kept in productutype.dat cstmcl.dat; do
        if [ -f "$game/$kept" ]; then cp "$game/$kept" "$work/$kept.saved"; fi
    done
    rm -f "$game/productutype.dat"    # every user slot empty
    ptx=${PT_X:-390}
    pty=${PT_Y:-291}
    pt_click() { mark; xdotool mousemove $((ptx + $1)) $((pty + $2)) click 1; settle; }
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor9
    hold_still 2
    caption_colour=sample
    caption_colour=$(dialog_origin)
    open_first_scenario
    key alt+f p                    # File > production types
    shot e80-production-type-menu
    key e                          # ... > edit
    hold_still 1
    shot e81-production-type-edit-list
    pt_click 172 460               # "複製" on the empty first slot
    hold_still 1
    shot e81a-production-type-copy-dialog
    click_in_dialog 60 46          # the list's second type
    click_in_dialog 132 227        # "OK": copied into the first slot
    hold_still 1
    shot e81b-production-type-copied
    pt_click 56 460                # the weapon list of the slot's type
    hold_still 2
    shot e81c-weapon-list-save-dialog
    key Escape
    key Escape
    key alt+f p r                  # ... > read
    hold_still 1
    shot e82-production-type-read-list
    key Escape
    key alt+f p w                  # ... > write
    hold_still 1
    shot e83-production-type-write-list
    pt_click 348 460               # "書出" on the copied type
    hold_still 2
    shot e83a-production-type-export-dialog
    key Escape
    key Escape
    key alt+f r                    # File > rule making
    hold_still 1
    shot e84-rule-list
    key Escape
    key alt+v c                    # View > side colours
    hold_still 1
    shot e85-custom-colours
    click_in_dialog 187 79         # GREEN, the side whose troops the map shows first
    click_in_dialog 505 102        # its hue field
    key End BackSpace BackSpace BackSpace 1 8 0
    click_in_dialog 482 130        # "適用"
    shot e86-custom-colours-changed
    click_in_dialog 386 227        # "OK": written and in force
    hold_still 2
    shot e87-map-in-new-side-colours
    end_editor
    for kept in productutype.dat cstmcl.dat; do
        if [ -f "$work/$kept.saved" ]; then cp "$work/$kept.saved" "$game/$kept"; else rm -f "$game/$kept"; fi
    done
    echo "screens_editor: the game's windows from the editor done"
}
# ---- The tool window's hex pane and the territory tints -----------------------------------------
# The editor on the first bundled scenario (五河の戦い at the 32-pixel zoom: its hex (c,r) at
# 20 + 32c (+16 on odd rows), 56 + 24r): the tool window's "拡張情報を表示" button opens the pane
# that describes the hex under the mouse: green's capital (4,3), the fighter on green's airport
# (6,3) and open land (8,7) (files e117-e119). Then border-line mode with its palette: BLUE's
# territory painted with the pen by a drag, RED's beside it; each painted hex is tinted in its
# owner's colour and the lines run where the two meet (e120); in terrain mode the lines stay
# and the tints go (e121). TOOL_X and TOOL_Y move the tool window's client area, OWNER_X and
# OWNER_Y the border-line palette's owner list. SCREENS_EDITOR_ONLY=hex_pane runs only this part.
hex_pane_screens() {
    hex32() { echo $((20 + 32 * $1 + 16 * ($2 % 2))) $((56 + 24 * $2)); }
    # Rests the pointer on a hex (coming from a point beside it, so that the map sees a move).
    point_at() { set -- $(hex32 "$1" "$2"); mark; xdotool mousemove $(($1 - 6)) "$2"; sleep 0.5; xdotool mousemove "$1" "$2"; settle; }
    # Drags the pen over the hexes of columns c0-c1 in rows r0-r1, row by row, in short steps.
    paint_area() {  # c0 c1 r0 r1
        set -- $(hex32 "$1" "$3") "$@"
        mark
        xdotool mousemove "$1" "$2" mousedown 1
        row=$5
        while [ "$row" -le "$6" ]; do
            col=$3
            while [ "$col" -le "$4" ]; do
                xdotool mousemove $(hex32 "$col" "$row"); sleep 0.2
                col=$((col + 1))
            done
            row=$((row + 1))
        done
        xdotool mouseup 1
        settle
    }
    tx=${TOOL_X:-945}
    ty=${TOOL_Y:-60}
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor12
    hold_still 2
    open_first_scenario
    key alt+w o                        # the tool window, in the client area's top right corner
    hold_still 1
    click $((tx + 316)) $((ty + 166))  # "拡張情報を表示": the pane below the buttons
    point_at 4 3                       # green's capital
    shot e117-tool-pane-building
    point_at 6 3                       # green's airport and the fighter standing on it
    shot e118-tool-pane-troop
    point_at 8 7                       # open land
    shot e119-tool-pane-land
    xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys again
    key alt+e e                        # border-line mode and its palette: BLUE first
    key alt+w k
    hold_still 1
    paint_area 9 13 9 12
    click "${OWNER_X:-130}" "${OWNER_Y:-75}"   # the palette's owner list, at the client area's top left
    key Down Return                    # RED
    paint_area 14 18 9 12
    xdotool mousemove 640 900; hold_still 2 # off the painted hexes
    shot e120-border-line-territory
    xdotool mousemove 640 10 click 1; hold_still 2
    key alt+e a                        # terrain mode: the lines without the tints
    hold_still 1
    shot e121-border-lines-terrain-mode
    end_editor
    echo "screens_editor: the tool window's hex pane and the territory tints done"
}
# ---- Terrain painted by a dragged pen stroke at each zoom ---------------------------------------
# The first bundled scenario in terrain mode with "森林" (forest) taken from the land palette's
# first tab (its fifth item); at each zoom of the View menu a real drag of the pen (the button
# held down over a slanting line of short moves) paints every hex it passes; each shot shows
# the strokes painted so far at that cell size: 48 pixels (e122), 32 (e123) and 16 (e124). The
# palette stays open at the top left, its forest item marked.
# FOREST_X and FOREST_Y move the palette item. SCREENS_EDITOR_ONLY=painted runs only this part.
painted_stroke_screens() {
    # Drags the pen from (x0, y0) in twelve moves of (dx, dy) each.
    pen_stroke() {  # x0 y0 dx dy
        mark
        xdotool mousemove "$1" "$2" mousedown 1
        sleep 0.3
        for step in $(seq 12); do
            xdotool mousemove $(($1 + step * $3)) $(($2 + step * $4)); sleep 0.2
        done
        xdotool mouseup 1
        settle
    }
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor13
    hold_still 2
    open_first_scenario
    key alt+e a                        # terrain mode
    key alt+w p                        # the land palette, at the client area's top left
    hold_still 1
    click "${BASIC_TAB_X:-50}" "${TAB_Y:-88}"        # "基本地形"
    click "${FOREST_X:-104}" "${FOREST_Y:-112}"      # "森林"
    xdotool mousemove 640 10 click 1; hold_still 2        # the main window takes the keys again
    for zoom in "s 48 e122-painted-stroke-48" "m 32 e123-painted-stroke-32" "l 16 e124-painted-stroke-16"; do
        set -- $zoom
        key alt+v
        key "$1"
        hold_still 1
        pen_stroke 420 $((300 + $2 * 2)) $(($2 / 2 + 8)) $(($2 / 4))
        xdotool mousemove 640 1000; hold_still 1          # the pointer off the stroke
        shot "$3"
    done
    end_editor
    echo "screens_editor: pen strokes at each zoom done"
}
# ---- The tool window following the menus, the frame resized, right-click popups ---------------
# The first bundled scenario with the tool window open: 線 chosen from ﾂｰﾙ → 描画種類 (e125) and
# ヘックス枠 switched on from the 表示 menu (e126): the tool window's buttons follow the menus;
# the frame made smaller by its bottom-right corner (e127) and larger again (e128): the map
# fills it, with scroll bars to its edges; in label mode a label put on a hex and right-clicked:
# its popup (e129).
# SCREENS_EDITOR_ONLY=menus_follow runs only this part.
tool_menu_screens() {
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor14
    hold_still 2
    caption_colour=sample
    caption_colour=$(dialog_origin)
    open_first_scenario
    key alt+e a                        # terrain mode
    key alt+w o                        # the tool window
    hold_still 1
    xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys again
    key alt+t
    key d l                            # 描画種類 → 線
    hold_still 1
    shot e125-tool-window-after-line-menu
    key alt+v
    key f                              # ヘックス枠
    hold_still 1
    shot e126-tool-window-after-hex-frame-menu
    key alt+w o                        # the tool window closed: the map in sight
    # The frame's bottom-right corner dragged in, then out further than at the start.
    corner_x=${FRAME_RIGHT:-1279} corner_y=${FRAME_BOTTOM:-995}
    drag_corner() {
        mark
        xdotool mousemove "$corner_x" "$corner_y" mousedown 1
        sleep 0.5
        xdotool mousemove "$1" "$2"; sleep 0.5
        xdotool mousemove "$3" "$4"; sleep 0.5
        xdotool mouseup 1
        settle
        corner_x=$3 corner_y=$4
    }
    drag_corner 1000 800 700 560
    shot e127-frame-made-smaller
    drag_corner 900 700 1200 940
    shot e128-frame-made-larger
    key alt+e d                        # label mode: a click opens the label dialog
    click 300 300
    hold_still 1
    xdotool type --delay 50 "Hill"
    key Return
    rclick 300 300                     # the label's popup
    shot e129-label-popup
    key Escape
    end_editor
    echo "screens_editor: tool window after the menus, frame sizes and popups done"
}
# ---- A carrier's carried troops reached by a right click --------------------------------------
# The first bundled scenario (五河の戦い at the 32-pixel zoom) in troop mode with the troop palette:
# the production type "全兵器", weapon type 兵員輸送車, the first carrier of the list placed on
# open land (hex 26,35); weapon type 歩兵 with 5 machines, an infantry troop loaded into the
# carrier by a click on its hex through "ここに搭載" of the choice (e130); a right click on the
# carrier's hex: the choice lists the carrier with its arrow (e131); the arrow: its carried troop
# (e132); that troop chosen: its troop menu (e133). PALETTE_X and PALETTE_Y move the
# troop palette's client area. SCREENS_EDITOR_ONLY=carrier_cargo runs only this part.
carrier_cargo_screens() {
    px=${PALETTE_X:-8}
    py=${PALETTE_Y:-59}
    at_palette() { click $((px + $1)) $((py + $2)); }
    cargo_x=${CARGO_X:-868} cargo_y=${CARGO_Y:-896}
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor15
    hold_still 2
    caption_colour=sample
    caption_colour=$(dialog_origin)
    open_first_scenario
    xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys
    key alt+e b                        # troop mode
    key alt+w t                        # the troop palette, at the client area's top left
    hold_still 1
    # Chooses item n (counted from 0) of the palette's drop-down list at (x, y).
    palette_list_item() {  # x y n
        at_palette "$1" "$2"
        key Home
        [ "$3" -gt 0 ] && key $(yes Down | head -n "$3" | tr '\n' ' ')
        key Return
    }
    palette_list_item 138 45 0         # production type "全兵器": every weapon
    palette_list_item 138 75 21        # weapon type 兵員輸送車
    at_palette 135 159                 # the first carrier of the list
    click "$cargo_x" "$cargo_y"        # placed on open land
    palette_list_item 138 75 36        # weapon type 歩兵
    palette_list_item 95 135 4         # 5 machines a troop
    at_palette 135 159                 # the first infantry of the list
    click "$cargo_x" "$cargo_y"        # the carrier's hex: the carrier, then "ここに搭載"
    shot e130-load-choice
    click_in_dialog 130 27             # "ここに搭載": the infantry aboard (the carrier's one seat)
    rclick "$cargo_x" "$cargo_y"       # the carrier alone in its hex: the choice lists it
    shot e131-carrier-right-click-choice
    click_in_dialog 272 9              # its arrow: the troops it carries
    shot e132-carried-troops
    click_in_dialog 130 9              # the first of them: its troop menu
    shot e133-carried-troop-menu
    key Escape
    end_editor
    echo "screens_editor: a carrier's carried troops done"
}
# The troop palette follows the turn picked in the troop list: the first bundled scenario in
# reinforcement mode with the troop palette; a troop of the palette placed on open land for
# turn 2 and another for turn 5 set with the palette's up arrow (e134); the troop list
# opened and the turn-2 reinforcement picked in it: the palette shows turn 2 (e135).
# PALETTE_X and PALETTE_Y move the palette's client area, TURN_UP_X and TURN_UP_Y the turn's
# up arrow in it, TURN_ROW_Y the troop list's row of the turn-2 reinforcement. SCREENS_EDITOR_ONLY=palette_turn runs only this part.
palette_turn_screens() {
    px=${PALETTE_X:-8}
    py=${PALETTE_Y:-59}
    at_palette() { click $((px + $1)) $((py + $2)); }
    land_x=${CARGO_X:-868} land_y=${CARGO_Y:-896}
    printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' "$("$build/wine-run.sh" winepath -w "$game/map" 2>/dev/null | tr -d '\r')" >"$ini"
    start_editor editor16
    hold_still 2
    open_first_scenario
    xdotool mousemove 640 10 click 1; hold_still 2  # the main window takes the keys
    key alt+e c                        # reinforcement mode
    key alt+w t                        # the troop palette, at the client area's top left
    hold_still 1
    at_palette 135 159                 # the first weapon of the list
    click "$land_x" "$land_y"          # a reinforcement for turn 2
    for _ in 1 2 3; do at_palette "${TURN_UP_X:-98}" "${TURN_UP_Y:-99}"; done   # the turn's up arrow: 2 to 5
    click $((land_x - 128)) "$land_y"  # a reinforcement for turn 5, four hexes to the west
    xdotool mousemove 1200 1000; hold_still 1
    shot e134-palette-turn-5
    key alt+w b                        # the troop list of the first side
    hold_still 2
    shot e135a-troop-list-reinforcements
    click 300 "${TURN_ROW_Y:-330}"     # the turn-2 reinforcement (row 13)
    rclick 300 300                     # a right click closes the troop list: the palette shows
    xdotool mousemove 1200 1000; hold_still 2
    shot e135-palette-after-turn-picked
    end_editor
    echo "screens_editor: the palette's turn after the troop list done"
}
# The floating windows run inside files_and_tables, and alone when named.
if [ -n "${SCREENS_EDITOR_ONLY:-}" ] && ! editor_part files_and_tables && editor_part floating; then floating_window_screens; fi
if editor_part menus_follow; then tool_menu_screens; fi
if editor_part hex_pane; then hex_pane_screens; fi
if editor_part carrier_cargo; then carrier_cargo_screens; fi
if editor_part palette_turn; then palette_turn_screens; fi
if editor_part painted; then painted_stroke_screens; fi
if editor_part game_windows; then editor_game_window_screens; fi
if editor_part palettes; then . "$root/tools/screens_editor_palettes.sh"; fi
if editor_part views; then . "$root/tools/screens_editor_views.sh"; fi
echo "screens_editor: done; $(ls "$out"/e*.png 2>/dev/null | wc -l) screenshots in $out"
