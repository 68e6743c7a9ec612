#!/bin/sh
# Starts the real game in a virtual display of its own, plays it as a person would, with
# mouse clicks and keys sent by xdotool, and writes a PNG screenshot of every screen it
# passes into a folder: the title, the main screen, the menus, the About dialog, the
# new-game dialog, the scenario's briefing, a running game with a troop's command window,
# the target chooser, the info panel reading out a troop and the tool window, the turn-end
# question, the save dialog, the save question on leaving, a restart and the switch to simple
# mode; then a second game to the income window of its second turn and the surrender
# question; the results report of a won game (and the same report shown by
# bench/results_show.exe); then the setup dialogs (map settings and their pages, environment
# and custom colours, rules, production types), a campaign placement's question and the quick
# information on the placed troop, the civilians' members in the info panel, the zone
# overlays and a troop's range at each zoom, the information and battle windows; a computer
# turn stopped from the Game menu, a night turn with a troop's range at each zoom, and the info
# panel moved to the right by the environment settings of a running game.
# Usage: tools/screens.sh [build folder] [screenshot folder]
#        (defaults: build, and <build folder>/screens)
# The run is made of sections (the functions named in all_sections below), which run side by
# side, SCREENS_JOBS at once (as many as the machine has cores unless given: a section spends
# most of its time waiting for Wine to draw), each in a lane of its own: its own
# virtual display, its own copy of the game folder and its own Wine prefix (a copy of the
# build's), so that no section sees another's windows, settings or saved games. At the end the
# run says how many screenshots it wrote and which sections failed; each section's output is
# in <screenshot folder>/logs/<section>.log. SCREENS_ONLY="section ..." runs only those.
# The game's settings file is put back as it was afterwards.
set -eu
. "$(dirname "$0")/screens_folders.sh"
game="$build/Hexfront"

if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$game/vhgame.exe" ]; then
    echo "screens: no game in $build; build it first (tools/play.sh or tools/build.sh)" >&2
    exit 1
fi
for tool in Xvfb xdotool xwininfo convert; do
    command -v "$tool" >/dev/null || { echo "screens: $tool is missing; run tools/setup.sh" >&2; exit 1; }
done

# Every section, the longest first (so that the lanes end at about the same time).
all_sections="main_game_screens editor_screens editor_files_and_tables_screens command_windows_turn_ten_screens campaign_deploy_screens
pact_command_screens victory_edit_screens editor_lists_screens editor_tool_window_screens
editor_strokes_and_game_windows_screens editor_palettes_and_views_screens editor_map_screens editor_palette_turn_screens
results_screens results_viewer_screens map_setting_list_screens setup_dialog_screens map_window_screens
status_graph_surrender_screens command_window_click_screens game_menu_and_history_screens start_mode_screens
quick_info_screens civilian_members_screens zone_overlay_screens detail_windows_screens battle_screens
user_attack_screens production_arm_change_screens product_type_screens setup_window_screens save_as_screens
troop_rename_screens think_screens stop_think_screens night_turn_screens panel_side_screens
phase_window_screens fill_window_screens bundled_set_screens command_click_screens rule_label_screens
briefing_scroll_screens ending_news_screens surrender_screens missile_launch_screens
simple_phase_screens map_cell_screens river_label_screens title_viewer_screens
copied_folder_screens terrain_line_screens think_over_tool_screens production_turns_screens results_table_credits_screens
game_end_notice_screens command_window_first_frames_screens results_early_end_screens production_on_map_screens
detail_classes_screens"

# ---- The run: sections side by side, each in a lane of its own ---------------------------
# (A lane runs this same script with SCREENS_LANE set, on one section at a time.)
if [ -z "${SCREENS_LANE:-}" ]; then
    sections=${SCREENS_ONLY:-$all_sections}
    count=$(echo $sections | wc -w)
    jobs=${SCREENS_JOBS:-$(nproc 2>/dev/null || echo 2)}
    [ "$jobs" -ge 1 ] || jobs=1
    [ "$jobs" -le "$count" ] || jobs=$count
    if [ ! -f "$build/wineprefix/.hexfront-ready-4" ]; then
        "$root/tools/wine-prefix.sh" "$build/wineprefix" || exit 1
    fi
    lanes=$(mktemp -d "${TMPDIR:-/tmp}/hexfront-screens.XXXXXX")
    mkdir -p "$out/logs"
    stop_lanes() {
        for pid in ${lane_pids:-}; do kill "$pid" 2>/dev/null || true; done
        for lane in "$lanes"/*/build/wineprefix; do
            [ -d "$lane" ] && WINEPREFIX="$lane" wineserver -k 2>/dev/null || true
        done
        rm -rf "$lanes"
    }
    trap stop_lanes EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    echo $sections | tr ' ' '\n' >"$lanes/queue"
    touch "$lanes/started"
    started=$(date +%s)
    echo "screens: $count sections, $jobs at a time, screenshots into $out (each section's log in $out/logs)"
    . "$root/tools/wine-common.sh"
    # next_section: takes the queue's first section, or fails when it is empty.
    next_section() {
        (
            flock 8
            first=$(head -n 1 "$lanes/queue")
            [ -n "$first" ] || exit 1
            sed -i 1d "$lanes/queue"
            echo "$first"
        ) 8>"$lanes/queue.lock"
    }
    # run_lane N: a build folder of the lane's own, whose game folder and Wine prefix are copies
    # (the rest are links to the build's), then its share of the sections, one after another.
    run_lane() {
        lane_build="$lanes/$1/build"
        mkdir -p "$lane_build"
        for entry in "$build"/* "$build"/.[!.]*; do
            [ -e "$entry" ] || continue
            case "${entry##*/}" in
            Hexfront | wineprefix | wineprefix.* | screens) ;;
            *) ln -s "$entry" "$lane_build/${entry##*/}" ;;
            esac
        done
        cp -a "$game" "$lane_build/Hexfront"
        wine_prefix_copy "$build/wineprefix" "$lane_build/wineprefix"
        while section=$(next_section); do
            section_start=$(date +%s)
            if env -u DISPLAY SCREENS_LANE="$1" SCREENS_ONLY="$section" HEXFRONT_WINEPREFIX="$lane_build/wineprefix" \
                sh "$root/tools/screens.sh" "$lane_build" "$out" >"$out/logs/$section.log" 2>&1 </dev/null; then
                echo "screens: $section done in $(( $(date +%s) - section_start )) s (lane $1)"
            else
                echo "screens: $section FAILED after $(( $(date +%s) - section_start )) s (lane $1); the end of its log:"
                tail -n 8 "$out/logs/$section.log" | sed 's/^/    /'
                echo "$section" >>"$lanes/failed"
            fi
        done
        WINEPREFIX="$lane_build/wineprefix" wineserver -k 2>/dev/null || true
    }
    lane_pids=""
    i=1
    while [ "$i" -le "$jobs" ]; do
        run_lane "$i" &
        lane_pids="$lane_pids $!"
        i=$((i + 1))
    done
    for pid in $lane_pids; do wait "$pid" || true; done
    lane_pids=""
    spent=$(( $(date +%s) - started ))
    written=$(find "$out" -maxdepth 1 -name '*.png' -newer "$lanes/started" | wc -l)
    echo "screens: done in $((spent / 60)) min $((spent % 60)) s; $written screenshots written by this run," \
        "$(ls "$out"/*.png 2>/dev/null | wc -l) in $out"
    if [ -s "$lanes/failed" ]; then
        echo "screens: $(wc -l <"$lanes/failed") of $count sections failed:"
        while read -r section; do
            echo "    $section: $(grep -v '^[a-z_]*: [^ ]*\.png$' "$out/logs/$section.log" | tail -n 1)"
        done <"$lanes/failed"
        exit 1
    fi
    echo "screens: every section passed"
    exit 0
fi

work=$(mktemp -d)
ini="$game/vhgame.ini"
[ -f "$ini" ] && cp "$ini" "$work/vhgame.ini.saved"
xvfb_pid=""
# The Wine processes on this script's display (other sessions of the prefix are left alone).
our_pids() {
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=${DISPLAY:-none}" && echo "$pid"
    done
}
cleanup() {
    # Only what this script started: the game, its desktop and the virtual display.
    for pid in $(game_pids) $(our_pids results_show.exe) $(our_pids explorer.exe); do
        kill "$pid" 2>/dev/null || true
    done
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -f "$work/vhgame.ini.saved" ]; then cp "$work/vhgame.ini.saved" "$ini"; else rm -f "$ini"; fi
    rm -f "$game/save/screens."* "$game/save/screens_"* "$game/map/screens_campaign.v2c"
    rm -rf "$work"
}
# A signal ends the script (its EXIT trap cleans up); a trap that only cleaned up would go on.
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A display of our own, its number chosen by the server.
start_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}
start_display 1280x1024x24
echo "screens: virtual display $DISPLAY, screenshots into $out"
# SCREENS_WM=twm (or another window manager) runs the programs under that window manager
# instead of on the bare display (tools/setup.sh installs twm).
wm_pid=""
if [ -n "${SCREENS_WM:-}" ]; then
    if [ "$SCREENS_WM" = twm ]; then
        # twm's default font is not installed: the "fixed" font everywhere, or it does not start.
        for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do echo "$font \"fixed\""; done >"$work/twmrc"
        echo RandomPlacement >>"$work/twmrc"
        twm -f "$work/twmrc" >/dev/null 2>&1 &
    else
        "$SCREENS_WM" >/dev/null 2>&1 &
    fi
    wm_pid=$!
    echo "screens: window manager $SCREENS_WM"
fi

# Normal mode from the start (no start-mode question).
printf '[Environment]\r\nSimpleMode=0\r\n' >"$ini"

waits_name=screens
. "$root/tools/screens_waits.sh"
key() { mark; xdotool key "$@"; settle; }
start_game() {
    (cd "$game" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 vhgame.exe "$@" >"$work/game.log" 2>&1 &)
    wait_shown 240                     # ends once the game's first window shows
}
# A game started again in the other mode has "restart" alone as its command line.
game_pids() { our_pids 'vhgame\.exe|/wine restart$'; }
game_running() { [ -n "$(game_pids)" ]; }
# A loaded machine takes its time to close a game's windows and end its process: a minute,
# and a quarter of a minute more for every busy process per core. What was on the screen when
# it did not end is kept beside the shots (the failure's picture, not one of the shots).
wait_game_end() {
    ge_limit=$((60 + 15 * $(still_for 0)))
    for _ in $(seq $((ge_limit * 5))); do
        game_running || return 0
        sleep 0.2
    done
    grab shot "$out/logs/not-ended-after-${last_shot:-start}.png" || true
    echo "screens: the game did not end within $ge_limit s (the screen then: logs/not-ended-after-${last_shot:-start}.png)" >&2
    return 1
}
# end_game_now: ends this lane's game and its Wine desktop without the game's own questions,
# for a section whose last shot is taken, and waits until they are gone.
end_game_now() {
    for pid in $(our_pids vhgame.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    wait_game_end
}

# The battle animation plays for a fixed time whatever the machine's load, in two panes
# (攻撃側 and 防御側): the shot is taken as soon as they show, and a late one is told.
battle_shot() {
    wait_window 攻撃側 60 || true
    sleep 1                            # its first frames
    shot "$1"
    window_shown 攻撃側 || echo "screens: $1 came after the battle animation" >&2
}

# Sends the keys, then waits until the game that was running has ended and the one started
# in its place has shown its first window.
key_restart() {
    old=$(game_pids || true)
    xdotool key "$@"
    for _ in $(seq 300); do
        now=$(game_pids || true)
        gone=1
        for pid in $old; do echo "$now" | grep -qx "$pid" && gone=0; done
        [ $gone = 1 ] && break
        sleep 0.2
    done
    wait_shown 240
}

# Leaves the game by the File menu and answers No to the save question if it comes.
leave_game() {
    mark
    xdotool key alt+f x
    settle
    game_running && xdotool key n
    wait_game_end
}

# An item of the File menu, opened by a click on the menu.
file_item() {
    mark; xdotool mousemove 30 34 click 1; settle
    key "$1"
}
# Starts the game in normal mode (with the settings lines given, if any), passes the
# sound notice and waits until the title has ended on its own: the main screen.
open_main_screen() {
    printf '[Environment]\r\nSimpleMode=0\r\n%b' "${1:-}" >"$ini"
    start_game
    key Return                     # the sound notice; the title then ends with its (absent) music
    hold_still 2
    wait_still 30
}
# How many entries the new-game dialog's list holds above its last entry the given file, and
# so how many Up keys lead from that entry to it: the dialog lists the folder's files of the
# file's kind in the order of lstrcmpA (letters whatever their case, after "_" and digits),
# fourteen to a page. A file that is missing or beyond the first page is told, and fails.
entries_below() {  # folder, file name
    below=$(ls -1 "$1" | grep -i "\.${2##*.}\$" | tr 'A-Z_' 'a-z/' | LC_ALL=C sort |
        awk -v name="$(printf %s "$2" | tr 'A-Z_' 'a-z/')" \
            'NR <= 14 { n = NR; if ($0 == name) at = NR } END { if (at) print n - at }')
    [ -n "$below" ] || { echo "screens: no entry $2 on the first page of $1" >&2; return 1; }
    echo "$below"
}
# Focuses the file's entry in the new-game dialog (focusing selects it), with the focus on a
# kind button: Shift+Tab back through Cancel and Browse lands on the list's last entry, Up goes
# one entry up. The folder is the one the dialog lists (by default the game's map folder).
choose_file() {  # file name, [folder]
    below=$(entries_below "${2:-$game/map}" "$1") || return 1
    key shift+Tab shift+Tab shift+Tab
    if [ "$below" -gt 0 ]; then key $(yes Up | head -n "$below"); fi
}
# A new game from the main screen on the scenario file given (by default strait_crisis.v2s of
# the game's map folder): the new-game dialog opens with the focus on its first button
# (Cancel); Tab goes to the kind buttons, Space picks the scenario kind, the file is chosen by
# its name; Return starts it and a second Return passes its briefing.
start_scenario() {  # [file name], [folder]
    key alt+f n
    wait_still 20                      # a loaded machine takes a while to show the dialog
    key Tab space
    choose_file "${1:-strait_crisis.v2s}" "${2:-$game/map}"
    key Return
    hold_still 2
    wait_still 30                      # a loaded machine takes a while to show the briefing
    key Return
}

# A new game on the only scenario of the new-game folder the settings name, up to its briefing
# (the caller passes it): the keys to the main window, the scenario kind, the folder's one file.
start_only_scenario() {
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    wait_still 20
    key Tab space                      # the scenario kind
    key shift+Tab shift+Tab shift+Tab  # the folder's only scenario
    key Return
    hold_still 2
    wait_still 30
}

# Writes a campaign of two maps (sources relative to its folder) that goes from the first to
# the second on a win or a draw, retries the first on a loss, and ends after the second:
# two_map_campaign FILE NAME FIRST SECOND.
two_map_campaign() {
    cat >"$1" <<CAMPAIGN
[campaign]
name = $2
user = BLUE
headline_text_colour = 0
headline_back_colour = 1
file = $(basename "$1" .txt)

[map 0]
source = $3
win = goto 1
draw = goto 1
loss = retry

[map 1]
source = $4
win = ending
draw = ending
loss = end
CAMPAIGN
}

# Starts the only scenario (or, with "campaign", the only campaign) of the folder in a new game
# and ends blue's first turn (a copy cut to one turn, which the turn limit ends after red's turn).
start_one_turn_game() {
    open_main_screen "NewGamePath=$1\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    wait_still 20
    key Tab space                      # the scenario kind
    if [ "${2:-}" = campaign ]; then key Right space; fi
    key shift+Tab shift+Tab shift+Tab  # the folder's only file of that kind
    key Return
    hold_still 2
    wait_still 30
    key Return                         # past the briefing
    hold_still 5 70                            # the game waits for the player after its phase notices
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn: asks first
    key Return
}
# Leaves an ended game; the later sections need it gone, so it is ended when it stays.
close_ended_game() {
    leave_game || true
    if game_running; then
        echo "screens: the $1 did not close; the script ends it" >&2
        for pid in $(game_pids) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
        wait_game_end || true
    fi
}

# ---- Information and presentation screens ---------------------------------------------------
# The results report of a won game in the real game: a copy of the small border scenario cut to
# one turn, which blue wins when that turn ends (at_turn_limit = win; no ending page), built
# into a folder of its own that the new-game dialog is pointed to. After red's computer turn
# the report opens over the main window with the focus: its table; Space pages to the first
# graph, revealed over five seconds; on through the graphs to the evaluation; then the staff
# roll, which moves without pause until its end mark, so its shots are taken at fixed times
# after the key, never after the screen holds still.
results_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_won.v2s/' \
        -e 's/^turn_limit = .*/turn_limit = 1/' \
        -e '/^name = 青州連邦/a at_turn_limit = win' \
        -e 's/^ending_shown = .*/ending_shown = 0/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_won.v2s.txt"
    maps=$(build_map_folder "$work/screens_won.v2s.txt" wonmaps) || return 1
    start_one_turn_game "$maps"
    wait_window 戦果報告 300 || true    # red's turn, then the turn limit ends the game
    hold_still 3
    wait_still 30
    shot 24-results-table
    key space                          # the first graph, revealed over five seconds
    hold_still 5 65
    shot 25-results-graph
    for _ in 1 2 3 4 5 6 7; do key space; done
    hold_still 1
    shot 26-results-evaluation
    mark
    xdotool key space                  # a won game ends with the staff roll
    i=0
    while [ "$(screen_sum)" = "$before" ] && [ $i -lt 200 ]; do sleep 0.2; i=$((i + 1)); done
    sleep 9                            # the fade (about 1.5 s), then 40 rows a second
    shot 27-results-credits            # the roll's heading in the middle
    sleep 10
    shot 27b-results-credits-later     # its first staff lines, 380 rows below the heading
    key space                          # the last page closes the report
    for _ in $(seq 50); do window_shown 戦果報告 || break; sleep 0.2; done
    window_shown 戦果報告 && echo "screens: the won game's results report did not close" >&2
    close_ended_game "won game"
}
# The same report shown by bench/results_show.exe (a made-up won game of four countries) over
# a window of its own: its caption shows it has the focus, as in the game. Paged on to the
# evaluation and the credits, near the staff roll's end. The viewer runs on
# a Wine desktop as the game does: on the bare display, without a window manager, no window of
# it would get the keyboard.
results_viewer_screens() {
    (cd "$game" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 "$build/bench/results_show.exe" \
        >"$work/results.log" 2>&1 &)
    wait_shown 240
    hold_still 2
    shot 24v-results-viewer-table
    key space                          # the first graph, revealed over five seconds
    hold_still 5 65
    shot 25v-results-viewer-graph
    for _ in 2 3 4 5 6 7 8; do key space; hold_still 1; done   # the other graphs, then the evaluation
    hold_still 5 60                            # the evaluation builds itself up
    shot 26v-results-viewer-evaluation
    key space                          # the credits: the staff roll rises for 92 seconds at most
    sleep 58                           # (Wine's timers run it a little faster here)
    shot 27v-results-viewer-credits-last-rows
    sleep 8
    shot 27w-results-viewer-credits-tail
    for pid in $(our_pids results_show.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    hold_still 2
}
# The title shown by bench/title_show.exe, without music, so that it runs through its stages:
# the message lines wiping in (2 s), the last line wiping in (9 s) and the finished picture
# with the logo (13 s), timed from the moment the viewer tells it shows the title.
title_viewer_screens() {
    local start
    (cd "$game" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 "$build/bench/title_show.exe" \
        >"$work/title.log" 2>&1 &)
    for _ in $(seq 600); do grep -q 'title shown' "$work/title.log" 2>/dev/null && break; sleep 0.1; done
    start=$(date +%s.%N)
    for at in 2 9 13; do
        sleep "$(echo "$start + $at - $(date +%s.%N)" | bc | sed 's/^-.*/0/')"
        shot "00t-title-at-${at}s"
    done
    for pid in $(our_pids title_show.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    hold_still 2
}
# An item of the Information menu, opened by a click on the menu.
info_menu_key() {
    mark; xdotool mousemove 80 34 click 1; settle
    key "$1"
}
# The troop list (F7) opens at the top of the map beside the info panel: a click on its
# first row's name selects the tank, its 改名 button opens the rename dialog showing the
# tank's name; a new name typed in and OK show it in the list. Its ">>" button shows its
# option window; the weapon list and the battle results open at the same corner.
troop_rename_screens() {
    open_main_screen
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    key F7
    mark; xdotool mousemove 450 90 click 1; settle
    mark; xdotool mousemove 893 415 click 1; settle
    shot 11c-troop-rename
    xdotool type --delay 150 '第一戦車隊'
    hold_still 2
    shot 11d-troop-rename-typed
    mark; xdotool mousemove 538 261 click 1; settle   # its OK: Return stores nothing
    shot 11e-troop-list-renamed
    mark; xdotool mousemove 957 70 click 1; settle   # its ">>" button: the option window
    shot 11f-troop-list-options
    mark; xdotool mousemove 957 70 click 1; settle
    xdotool mousemove 300 120 click 3
    settle
    info_menu_key w                    # the weapon list, at the same corner
    shot 11g-weapon-list
    info_menu_key w
    info_menu_key p                    # the battle results, at the same corner
    shot 11h-battle-results
    xdotool mousemove 300 120 click 3
    settle
    leave_game
}

# Builds a map source into the folder $work/NAME and prints that folder as Wine names it, each
# backslash doubled for open_main_screen's printf.
build_map_folder() {  # source, NAME
    mkdir -p "$work/$2"
    "$build/wine-run.sh" "$build/tools/mapbuilder/mapbuilder.exe" "$root/data/master" "$work/$2" \
        "$1" >"$work/mapbuilder.log" 2>&1 || {
        echo "screens: $(basename "$1") was not built" >&2
        cat "$work/mapbuilder.log" >&2
        return 1
    }
    printf 'Z:%s/%s/' "$work" "$2" | sed 's|/|\\\\|g'
}

# A campaign's second map with the first map's troops carried over. The script builds a
# campaign of its own (the bundled first and second chapters, each cut to one turn; a draw
# leads from the first to the second and ends the campaign there with its ending) into a folder of its own,
# which the new-game dialog is pointed to. The first map ends after one turn: its results
# report and the next map's briefing are clicked through, the deploy window waits with the
# carried-over troops; after the second map's turn the report ends with the campaign's
# result list.
campaign_deploy_screens() {
    src="$work/campaign"
    mkdir -p "$src/campaign" "$work/maps"
    cp "$game/map/three_bridges.v2c" "$work/maps/"
    sed -e 's/^file = landing.v2s/file = muster.v2s/' \
        -e 's/第一章　上陸/序章　集結/' \
        -e 's/^turn_limit = .*/turn_limit = 1/' \
        -e 's/敵首都を占領せよ/一ターンで次の戦場へ向かえ/' \
        "$root/data/maps/campaign/landing.v2s.txt" >"$src/campaign/muster.v2s.txt"
    sed -e 's/^turn_limit = .*/turn_limit = 1/' \
        "$root/data/maps/campaign/crossing.v2s.txt" >"$src/campaign/crossing.v2s.txt"
    two_map_campaign "$src/screens_campaign.v2c.txt" 集結作戦 campaign/muster.v2s.txt campaign/crossing.v2s.txt
    maps=$(build_map_folder "$src/screens_campaign.v2c.txt" maps) || return 1
    open_main_screen "NewGamePath=$maps\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    hold_still 1
    key Tab space Right space          # the campaign kind
    choose_file screens_campaign.v2c "$work/maps"
    shot 60-new-game-campaign-chosen
    key Return
    hold_still 2
    key Return                         # past the first map's briefing
    hold_still 5 70                            # the game waits for the player after its phase notices
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn: asks first
    key Return
    wait_still 240                     # red's turn, then the turn limit ends the map
    shot 61-campaign-results-table
    for _ in 1 2 3 4 5 6 7 8; do key space; done   # seven graphs, then the evaluation
    hold_still 3
    shot 62-campaign-evaluation
    key space                          # the report ends: the next map's briefing
    hold_still 3
    shot 63-next-map-briefing
    key Return                         # its conditions page
    hold_still 2
    key Return                         # starts the map: the deploy window
    hold_still 5 130                           # the map and the window with the troops carried over
    shot 64-campaign-deploy-window
    # Its 自動配置 button places every troop it can near the capital; ｹﾞｰﾑ開始 starts the map.
    mark; xdotool mousemove 907 274 click 1; settle
    shot 64b-campaign-deploy-placed
    mark; xdotool mousemove 907 321 click 1; settle
    hold_still 5 70
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn: asks first
    key Return
    wait_still 240                     # red's turn; the campaign ends with this map
    for _ in 1 2 3 4 5 6 7 8; do key space; done   # past the graphs to the evaluation
    hold_still 3
    xdotool key space                  # the result list, which scrolls without end
    sleep 10
    shot 65-campaign-result-list
    # Its 終了 button ends the report, clicked: a Space here went to 戻る and paged back. The
    # list scrolls without end, so the screen never holds still while the report is up.
    xdotool mousemove 907 774 click 1
    for _ in $(seq 150); do window_shown 戦果報告 || break; sleep 0.2; done
    window_shown 戦果報告 && echo "screens: the campaign's results report did not close" >&2
    hold_still 3
    close_ended_game "campaign game"
}

# The screen point (as "X Y") of the hex (column, row) where the map view opens, with
# 32-pixel columns, odd rows half a column to the right and 24-pixel rows:
# - the bundled strait scenario: each of blue's turns opens centred on blue's capital (50,42)
#   as far as the map's bottom right corner lets it, which puts the capital at 781,848;
# - the small border scenario (and the script's copies of it): the whole map, centred in the
#   window, its hex (0,0) at 459,370.
strait_hex() { echo $((781 + 32 * ($1 - 50) + 16 * ($2 % 2))) $((848 + 24 * ($2 - 42))); }
# The point (dx, dy) from the centre of 海峡危機's hex (c, r): strait_near c r dx dy.
strait_near() { set -- $(strait_hex "$1" "$2") "$3" "$4"; echo $(($1 + $3)) $(($2 + $4)); }
ridge_hex() { echo $((459 + 32 * $1 + 16 * ($2 % 2))) $((370 + 24 * $2)); }
# Clicks the hex given by one of the two above.
hex_click() { mark; xdotool mousemove "$1" "$2" click 1; settle; }

# The supply window. With the storage rule a building serves only the troops stored in it, and
# a troop beside it only when it is a supply troop: so in the first turn the helicopter (49,43)
# flies into the capital (50,42) and is stored there by the command window's 収納 button (the
# window fixed with its client area from 1000,600), and the infantry vehicle below the capital
# (50,43) splits onto the city hex right of it (51,43). With supplies asked first
# (AskSupply), the second turn's supply phase asks about the helicopter's fuel; in that turn
# the half on the city is stored, and the third turn's supply phase asks about its fuel. The
# window opens centred over the map, its fuel button near 548,553.
phase_window_screens() {
    open_main_screen 'AskSupply=1\r\nTroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n'
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    hex_click $(strait_hex 49 43)      # the helicopter
    hex_click $(strait_hex 50 42)      # into the capital
    mark; xdotool click 1; settle      # its command window at the destination
    mark; xdotool mousemove 1120 659 click 1; settle
    hex_click $(strait_hex 50 43)      # the infantry vehicle
    mark; xdotool click 1; settle
    mark; xdotool mousemove 1072 777 click 1; settle
    hex_click $(strait_hex 51 43)      # the city
    mark; xdotool mousemove 807 575 click 1; settle
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn
    key Return
    wait_still 240                     # the computer's turns, then the income window
    key Return                         # accepts it
    hold_still 3
    shot 67-supply-window
    mark; xdotool mousemove 548 553 click 1; settle
    key Return
    hold_still 5 60
    hex_click $(strait_hex 51 43)      # the city
    mark; xdotool click 1; settle
    mark; xdotool mousemove 1120 659 click 1; settle
    key F12
    hold_still 2
    key F12
    key Return
    wait_still 240
    key Return                         # the income window
    hold_still 3
    shot 67b-supply-window-second-troop
    key Return
    hold_still 3
    leave_game || true
}

# The five-river scenario's briefing and orders; the large scenario and the snow campaign: the
# new-game dialog with each chosen, and the first briefing page of each. Each file is chosen
# by its name; the briefing's 戻る button goes back to the dialog. The campaign is not
# played: the script ends the game after its briefing.
bundled_set_screens() {
    open_main_screen
    key alt+f n
    hold_still 1
    key Tab space                      # the scenario kind
    choose_file five_rivers.v2s
    key Return
    hold_still 3
    wait_still 30
    shot 71c-briefing-five-rivers
    xdotool mousemove 893 754 click 1  # 次へ: the orders with its two ways to win
    sleep 4                            # its objectives blink: the screen never holds still
    shot 71d-orders-five-rivers
    mark; xdotool mousemove 778 754 click 1; settle   # 戻る: the briefing again
    mark; xdotool mousemove 778 754 click 1; settle   # 戻る: back to the new-game dialog
    hold_still 2
    key Escape
    hold_still 1
    key alt+f n
    hold_still 1
    key Tab space                      # the scenario kind
    choose_file northern_front.v2s
    shot 70-new-game-northern-front
    key Return
    hold_still 5 80                           # the 256 x 256 map loads
    wait_still 60
    shot 71-briefing-northern-front
    mark; xdotool mousemove 778 754 click 1; settle   # 戻る: back to the new-game dialog
    hold_still 2
    key Tab space Right space          # the campaign kind
    choose_file winter_passes.v2c
    shot 70b-new-game-winter-passes
    key Return
    hold_still 3
    wait_still 30
    shot 72-briefing-winter-passes
    end_game_now
}

# The fill window. A troop is short of members only after a battle, and a building fills only
# the troops stored in it: so the script plays its own copy of the small border scenario with
# blue's capital moved from the far left under the blue infantry, which changes places with
# the tank. In red's first turn its tank drives up and attacks the infantry, which loses
# members; in turn two the infantry (6,5) is stored in the capital by its command window
# (fixed with its client area from 1000,600; 収納 at 1120,659), and turn three's fill phase
# asks about it. The window opens centred over the map with what the rules offer (a battle's
# losses differ from game to game: new members, repairs or both); its 決定 button (572,643)
# takes them, and the history then lists the fill.
fill_window_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_fill.v2s/' \
        -e 's/^首都 BLUE 1 5/首都 BLUE 6 5/' \
        -e 's/^191 6 5/371 6 5/' -e 's/^371 2 5/191 2 5/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_fill.v2s.txt"
    maps=$(build_map_folder "$work/screens_fill.v2s.txt" fillmap) || return 1
    open_main_screen "NewGamePath=$maps\r\nTroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    hold_still 1
    key Tab space                      # the scenario kind
    key shift+Tab shift+Tab shift+Tab  # the folder's only scenario
    key Return
    hold_still 2
    key Return                         # past the briefing
    hold_still 5 60
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn; red's tank attacks the infantry
    key Return
    wait_still 240
    key Return                         # turn two's income window
    hold_still 5 60
    hex_click $(ridge_hex 6 5)                        # the infantry
    mark; xdotool click 1; settle                     # its command window
    mark; xdotool mousemove 1120 659 click 1; settle  # 収納
    key F12
    hold_still 2
    key F12
    key Return
    wait_still 240
    key Return                         # turn three's income window
    hold_still 5 60
    shot 68-fill-window
    mark; xdotool mousemove 572 643 click 1; settle   # 決定 takes what the window shows
    hold_still 5 60                            # the game waits for the player after its phase notices
    info_menu_key h                    # the history lists the fill
    shot 68b-fill-window-result
    xdotool mousemove 300 160 click 3  # a right click closes it
    settle
    leave_game || true
}

# The outer corner on the screen of the first shown window whose name matches the pattern,
# as "X Y", read with xwininfo (xdotool's geometry of a window inside the Wine desktop
# counts the desktop's offset twice); fails when no such window shows.
window_corner() {
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] || return 1
    xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
# Clicks at (dx, dy) of the outer corner of the shown window of this name; told when no such
# window shows.
window_click() {
    at=$(window_corner "^$1\$") || { echo "screens: no window $1 to click" >&2; return 0; }
    mark; xdotool mousemove $((${at% *} + $2)) $((${at#* } + $3)) click 1; settle
}
# Clicks 決定 of the attack selection shown, wherever it opened (over the map for the map's own
# attack, over the main window for the questions); no waiting, a battle may follow at once.
confirm_attack_choice() {
    at=$(window_corner "^攻撃兵装選択\$") || { echo "screens: no attack selection to confirm" >&2; return 0; }
    xdotool mousemove $((${at% *} + 452)) $((${at#* } + 384)) click 1
}

# Troop commands on the small border scenario, in copies of its own (its hexes where
# ridge_hex puts them; the troop command window fixed with its client area from 1000,600:
# 攻撃 at 1048,624, 補給 at 1144,694).
# - Supply: a blue tank between two blue supply trucks, under a rule set without a supply
#   phase; in turn two (after a turn's idle fuel) 補給 waits for the click on one of the two
#   trucks, both marked. The game is then saved twice, and ｹﾞｰﾑ再開 lists the saved games.
# - A ground point: under a rule set with ground targets, a blue self-propelled gun with a red
#   infantry two hexes east; 攻撃 marks the open ground in its reach too, and a click on the
#   infantry's hex offers the hex itself first.
command_click_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_supply.v2s/' -e 's/^rules = 0/rules = 21/' \
        -e 's/^191 6 5/191 6 7/' -e 's/^371 2 5/361 5 5\n361 7 5/' -e 's/^192 7 5/372 15 11/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_supply.v2s.txt"
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_ground.v2s/' -e 's/^rules = 0/rules = 2/' \
        -e 's/^191 6 5/241 6 5/' -e 's/^192 7 5/372 8 5/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_ground.v2s.txt"
    maps=$(build_map_folder "$work/screens_supply.v2s.txt" commandmaps) || return 1
    build_map_folder "$work/screens_ground.v2s.txt" commandmaps >/dev/null || return 1
    open_main_screen "NewGamePath=$maps\r\nTroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    hold_still 1
    key Tab space
    choose_file screens_supply.v2s "$work/commandmaps"
    key Return
    hold_still 2
    key Return                         # past the briefing
    hold_still 5 130
    # The tank drives up between the trucks (burning fuel): a via point, the destination,
    # then the move.
    hex_click $(ridge_hex 6 7)
    hex_click $(ridge_hex 6 5)
    mark; xdotool click 1; settle
    mark; xdotool click 1; settle
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn
    key Return
    wait_still 240
    key Return                         # turn two's income window
    hold_still 5 130                           # its phase notices; then the game waits for the player
    hex_click $(ridge_hex 6 5)                        # the tank
    mark; xdotool click 1; settle                     # its command window
    shot 73a-troop-command-window
    mark; xdotool mousemove 1144 694 click 1; settle  # 補給
    shot 73-supply-chooser-two-trucks
    hex_click $(ridge_hex 7 5)                        # the truck east of it serves
    shot 73b-supplied-by-the-clicked-truck
    for name in screens_a screens_b; do
        key alt+f a
        hold_still 2
        xdotool key alt+n
        xdotool type --delay 100 "$name"
        xdotool key Return
        hold_still 3
    done
    key alt+f o                        # ｹﾞｰﾑ再開: the resume form of the new-game dialog
    hold_still 2
    wait_window ゲーム再開 30 || true
    shot 75a-resume-dialog
    window_click ゲーム再開 320 78     # the first saved game of the list
    shot 75-resume-dialog-saved-game
    key Escape
    hold_still 1
    # The ground point: the other scenario of the folder.
    key alt+f n
    hold_still 1
    wait_still 20
    key Tab space
    choose_file screens_ground.v2s "$work/commandmaps"
    key Return
    hold_still 2
    key Return                         # leaves the running game: no save
    hold_still 2
    game_running && window_shown 確認 && xdotool key n
    hold_still 2
    key Return                         # past the briefing
    hold_still 5 130
    hex_click $(ridge_hex 6 5)                        # the gun
    mark; xdotool click 1; settle                     # its command window
    mark; xdotool mousemove 1048 624 click 1; settle  # 攻撃
    shot 74-ground-points-marked
    hex_click $(ridge_hex 5 7)                        # open ground two hexes south-west
    hold_still 3
    shot 74b-ground-point-attacked
    xdotool mousemove 640 300 click 3
    hold_still 1
    leave_game || true
}

# The rule list (as in the setup screens above), its fourth slot's editing; a click on the
# label text "公開" of the first switch (陣営情報, its 非公開 chosen) moves the choice there.
rule_label_screens() {
    open_main_screen
    key alt+f r
    hold_still 1
    mark; xdotool mousemove 641 397 click 1; settle
    mark; xdotool mousemove 633 751 click 1; settle
    hold_still 1
    shot 76a-rule-setting
    mark; xdotool mousemove 590 392 click 1; settle   # the text of 公開, right of its circle
    shot 76b-rule-label-clicked
    key alt+F4                         # a close request: Escape would drop the edits
    hold_still 1
    mark; xdotool mousemove 721 751 click 1; settle
    key alt+f x
    wait_game_end
}
# A new game on the bundled scenario, then each window opened by its menu command, its key
# or a double click, and closed again by a right click on its face or its close command.
# An item of the Information menu, opened by a click on the menu (the keyboard focus may be
# in a floating window).
info_item() {
    mark; xdotool mousemove 80 34 click 1; settle
    key "$1"
}
detail_windows_screens() {
    open_main_screen
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    key F1                             # the next own troop into the info panel
    key F8                             # its detail window
    shot 40-troop-detail
    key Escape
    hold_still 1
    key F3                             # country information
    shot 41-country-information
    xdotool mousemove 600 200 click 3
    settle
    key alt+i w                        # the weapon list; a double click on its first row
    mark
    xdotool mousemove 330 118 click --repeat 2 --delay 80 1
    settle
    shot 42-weapon-detail
    # Its movement button (client (224, 322), 72 x 24, under the tool-window caption) swaps the
    # badges for the movement costs under their terrain captions.
    window_click 兵器詳細情報 263 354
    shot 42b-weapon-detail-movement
    mark
    xdotool mousemove 700 600 click 3  # a right click on its face closes it
    settle
    info_item w                        # the weapon list closes again
    info_item l                        # terrain information, with its column options
    shot 43-terrain-list
    mark
    xdotool mousemove 1050 69 click 1  # its ">>" button shows the options beside it
    settle
    shot 43b-terrain-list-options
    info_item l
    info_item m
    shot 44-terrain-movement-table
    info_item m
    info_item a
    shot 45-terrain-evasion-table
    info_item a
    info_item y
    shot 46-terrain-transport-table
    info_item y
    key alt+g c                        # change player
    shot 47-change-player
    key Escape
    leave_game
}
# A game of the small border scenario with the weapon choice asked before every fire: two
# turns end with F12; in red's first or second turn its computer-played tank attacks the blue tank,
# whose counter-fire is asked in the attack selection dialog; confirming it plays the
# two-sided battle animation, caught in mid-play. (The computer's turn shows its thinking
# window, which never holds still: fixed waits here instead of settle.)
battle_screens() {
    open_main_screen 'SelArms=1\r\n'
    start_scenario ridge_skirmish.v2s
    hold_still 3
    key F12                        # ends the action phase
    hold_still 2
    key F12                        # ends the turn; red's tank drives up beside the blue one
    key Return
    # Red's tank may attack at once from its first turn: then the counter-fire question comes now.
    until=$(($(date +%s) + 150))
    while [ "$(date +%s)" -lt $until ] && ! window_shown 攻撃兵装選択; do sleep 0.2; done
    if ! window_shown 攻撃兵装選択; then
        key Return                 # turn two's income window
        hold_still 3
        key F12
        hold_still 2
        key F12
        key Return
        wait_window 攻撃兵装選択 240 || true  # red's tank attacks: the counter-fire question
    fi
    hold_still 2
    shot 48-attack-selection-dialog
    confirm_attack_choice
    battle_shot 49-battle-animation
    sleep 10
    # The computer's turn goes on; this game is not kept.
    end_game_now
}
# A new game on the bundled scenario: the destroyed-troop list from the Information menu;
# then the production phase (F12), where a click on the capital (in the middle of the
# opening view) opens the production dialog; a double click on its first row (a fighter
# with two armament packs) adds a production, and "Pack選択" on it opens the arm change
# dialog. A right click closes that dialog and the production is cancelled.
production_arm_change_screens() {
    open_main_screen
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    info_item d                        # the destroyed-troop list
    shot 47b-destroyed-troop-list
    info_item d
    key F12                            # ends the action phase: production
    hold_still 3
    mark
    xdotool mousemove 781 848 click 1  # the capital (50,42)
    settle
    shot 47a-production-dialog         # its sort headers, the class one held down
    mark
    xdotool mousemove 418 408 click --repeat 2 --delay 80 1   # the first weapon row
    settle
    mark
    xdotool mousemove 930 412 click 1  # the pending production
    settle
    mark
    xdotool mousemove 857 616 click 1  # "Pack選択"
    settle
    shot 47c-arm-change
    mark
    xdotool mousemove 640 300 click 3  # a right click closes it unchanged
    settle
    mark
    xdotool mousemove 1001 670 click 1 # the production dialog's cancel
    settle
    leave_game
}
# The new-game dialog on each kind (Tab to the kind buttons, then Right), then the bundled
# scenario started as in the first game; the Information menu opens the rule information
# window and the read-only victory conditions beside the map.
setup_window_screens() {
    open_main_screen
    key alt+f n
    hold_still 1
    key Tab space
    shot 55-new-game-scenarios
    key Right space
    shot 56-new-game-campaigns
    key Right space
    shot 57-new-game-maps
    key Left Left space
    choose_file strait_crisis.v2s
    key Return
    hold_still 2
    key Return                     # past the briefing
    hold_still 3
    key alt+i r                    # Information > rule information
    hold_still 1
    shot 58-rule-information
    mark
    xdotool mousemove 100 800 click 1   # the info panel: the keys go to the main window again
    settle
    key alt+i v                    # Information > victory conditions
    hold_still 1
    shot 59-victory-conditions-window
    mark
    xdotool mousemove 100 800 click 1
    settle
    leave_game
}
# The save-as dialog of a running game, with its preview panel (map name, display switch,
# difficulty, turn limit, file information, size and building count) beside the file list:
# empty at first, then filled by the game saved from it and picked in its list.
save_as_screens() {
    open_main_screen
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    key alt+f a
    hold_still 2
    shot 15b-save-as-preview
    # Saved under a name, then the same dialog again with that save picked in its list: the
    # preview shows the saved game.
    click_at 372 345                   # the file name box
    xdotool type --delay 200 screens_preview
    key Return
    hold_still 3
    key alt+f a
    hold_still 2
    click_at 170 102                   # the list's second row, below the autosave folder
    shot 15c-save-as-preview-filled
    key Escape
    leave_game
    rm -f "$game/save/"*preview.v4s    # whatever of the name the typing kept
}
# A scenario whose briefing is set to scroll: a copy of the five-river scenario, its briefing
# shown as one scrolling page (the orders stay paged), built into a folder of its
# own. The briefing shows at the top of its text, then paged down by a click on the lower
# part of its scroll bar; the orders show the map overview at the lower left beside the text,
# with the objectives blinking (two shots at different moments of the blink); the last page
# offers マップ設定 beside 開始, which opens the map's settings list over the briefing, and its
# 設定変更 the map settings dialog.
briefing_scroll_screens() {
    # The bundled briefing itself, long enough to scroll, shown with its pictures.
    awk '
        /^file = five_rivers.v2s/ { print "file = screens_scroll.v2s"; next }
        /^briefing_display = / { print "briefing_display = 2"; next }
        { print }' "$root/data/maps/five_rivers.v2s.txt" >"$work/screens_scroll.v2s.txt"
    maps=$(build_map_folder "$work/screens_scroll.v2s.txt" scrollmap) || return 1
    open_main_screen "NewGamePath=$maps\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    hold_still 1
    key Tab space                      # the scenario kind
    key shift+Tab shift+Tab shift+Tab  # the folder's only scenario
    key Return
    hold_still 3
    wait_still 30
    shot 80-briefing-scroll-top
    # The viewport's scroll bar runs down the page's right edge (x 944-956 on the screen);
    # a click above its down arrow pages down three quarters of the view.
    mark; xdotool mousemove 950 700 click 1; settle
    mark; xdotool mousemove 950 700 click 1; settle
    shot 80b-briefing-scrolled-down
    xdotool mousemove 893 754 click 1  # 次へ: the orders, paged
    sleep 3                            # the objectives blink: the screen never holds still
    shot 81-orders-overview-beside-text-blink-1
    sleep 1.2
    shot 81b-orders-overview-beside-text-blink-2
    xdotool mousemove 893 754 click 1  # 次へ: the conditions, the last page
    hold_still 3
    wait_still 20
    shot 82-briefing-last-page-map-settings
    mark; xdotool mousemove 545 754 click 1; settle   # 設定: the map's settings
    wait_window マップ設定一覧 60 || true
    hold_still 2
    shot 83-briefing-map-settings-list
    mark; xdotool mousemove 371 859 click 1; settle   # 設定変更: the map settings dialog
    shot 84-briefing-map-settings-dialog
    end_game_now
}

# The ending's newspaper page at a game's end, then the results report: a copy of the small
# border scenario in a folder of its own, cut to one turn that blue wins when it ends undecided,
# with an ending of two pages. Blue ends its turn, red plays, the turn limit ends the game with
# blue's victory, and the page opens (640 x 480, centred like the briefing: 次へ and 閉じる at
# 893,754): its first page, then 次へ to its last with 閉じる, which leads to the results report.
ending_news_screens() {
    awk '
        /^file = ridge_skirmish.v2s/ { print "file = screens_ending.v2s"; next }
        /^turn_limit = / { print "turn_limit = 1"; next }
        /^name = 青州連邦/ { print; print "at_turn_limit = win"; next }
        /^name = 紅陵共和国/ { print; print "at_turn_limit = loss"; next }
        /^ending_body = / {
            print "ending_body = 国境の平原で続いた戦闘は、本日終わった。"
            print "ending_body = 紅陵共和国軍は夕刻までに東の首都へ退き、"
            print "ending_body = 青州連邦軍の戦車隊が平原の全域を押さえた。"
            print "ending_body = 両軍の戦車が向かい合ってから、わずか一日。"
            print "ending_body = 先に動いた青州の戦車隊が主導権を握った。"
            print "ending_body = 森の陰から出た歩兵が側面を守り、"
            print "ending_body = 紅陵の戦車は平原の中央で足を止められた。"
            print "ending_body = 青州連邦の司令部は夜の会見でこう述べた。"
            print "ending_body = 「国境の守りは果たされた。追撃はしない」"
            print "ending_body = 紅陵共和国政府は停戦の申し入れを受け入れ、"
            print "ending_body = 明朝、両国の代表が国境の村で会う。"
            print "ending_body = 平原の畑には、まだ戦車の跡が残る。"
            print "ending_body = 避難していた村人たちは、昼過ぎから"
            print "ending_body = 少しずつ家へ戻り始めた。"
            print "ending_body = ある老人は「麦の刈り入れに間に合えば」と話した。"
            print "ending_body = 東の海辺の漁村にも、今夜は静かな波音が戻った。"
            print "ending_body = 青州の兵士たちは、月末までに帰営する予定だ。"
            print "ending_body = 戦いは終わった。国境の平原に、静けさが戻った。"
            next
        }
        { print }' "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_ending.v2s.txt"
    maps=$(build_map_folder "$work/screens_ending.v2s.txt" endingmaps) || return 1
    start_one_turn_game "$maps"
    # Red's turn, then the turn limit ends the game: the page has no caption to look for.
    if wait_popup 640x480 300; then
        hold_still 3
        wait_still 30
        shot 85-ending-news-first-page
        mark; xdotool mousemove 893 754 click 1; settle   # 次へ: the last page
        shot 85b-ending-news-last-page
        xdotool mousemove 893 754 click 1                 # 閉じる
    fi
    wait_window 戦果報告 60 && { hold_still 3; wait_still 20; shot 85c-ending-results-report; }
    # The report's right button (次へ, then 終了 on its last page) pages on and closes it.
    for _ in $(seq 15); do
        window_shown 戦果報告 || break
        mark; xdotool mousemove 907 774 click 1; settle
    done
    window_shown 戦果報告 && echo "screens: the ended game's results report did not close" >&2
    hold_still 3
    close_ended_game "ended game"
}

# ---- A surrender in the action phase: the notice, then the game goes on without the country --
# Blue surrenders in its first action phase: the game-end notice names it and the reason on
# two lines over the surrender picture; after it the game ends for blue (its capital given
# up, blue defeated): the results report follows (a click passes the notice).
surrender_screens() {
    open_main_screen
    start_scenario
    hold_still 3
    key alt+g s                        # the surrender question
    key y
    hold_still 3
    shot 36b-surrender-notice
    mark
    xdotool mousemove 640 512 click 1  # a click closes it
    settle
    hold_still 5
    wait_still 60
    shot 37b-after-surrender
    end_game_now
}

# ---- Computer player's progress window ------------------------------------------------------
# The small border scenario with long display pauses (a second after every action entry), so
# red's computer turn after blue's F12 lasts long enough to be caught with its progress window
# showing the percentage: at its start, and once red's first troop has acted and the bar has
# begun to fill (red's two troops: 50 %). This game is not kept.
# The bar's left end on the screen (the window at the client's top left, right of the info
# panel), and whether it shows red's fill there.
think_bar_filled() {
    grab pixel 302 90 || return 1
    set -- $grab_reply
    [ "$1" -gt 150 ] && [ "$2" -lt 100 ]
}
think_screens() {
    open_main_screen 'SleepInterval=1\r\nSleepTime=1000\r\n'
    start_scenario ridge_skirmish.v2s
    hold_still 3
    key F12                        # ends the action phase
    hold_still 2
    mark
    xdotool key F12                # ends the turn: asks first
    settle
    xdotool key Return             # red's computer turn begins
    sleep 6
    shot 66-computer-thinking
    # The computer goes on: the bar and the percentage advance after the first troop's moves.
    until_bar=$(($(date +%s) + 90))
    until think_bar_filled; do
        [ "$(date +%s)" -lt "$until_bar" ] || { echo "screens: the progress bar stayed empty" >&2; break; }
        sleep 0.3
    done
    shot 66b-computer-thinking-later
    end_game_now
}

# ---- A computer turn stopped, a night turn, the info panel moved at once ------------------
# During red's computer turn the Game menu holds only 停止 (a turn delegated by its user shows
# 委任解除 there); choosing it interrupts the turn after the troop that is acting: the
# progress window's button shows the interrupt and the Game menu offers 再開, which lets the
# computer go on.
stop_think_screens() {
    open_main_screen 'SleepInterval=1\r\nSleepTime=1000\r\n'
    start_scenario ridge_skirmish.v2s
    hold_still 3
    key F12                            # ends the action phase
    hold_still 2
    mark
    xdotool key F12                    # ends the turn: asks first
    settle
    xdotool key Return                 # red's computer turn begins
    sleep 6
    mark; xdotool key alt+g; sleep 2
    shot 66c-game-menu-stop
    xdotool key p                      # 停止
    hold_still 5 60
    wait_still 60                      # a battle under way plays to its end first
    mark; xdotool key alt+g; sleep 2
    shot 66d-computer-turn-stopped
    xdotool key r                      # 再開: the computer goes on
    hold_still 2
    end_game_now
}
# A night turn: the small front of ridge_skirmish.v2s under the day-and-night rules (preset 7)
# with day and night changing every turn, built into a folder of its own. Blue ends its first
# turn, red plays, and blue's second turn is a night turn: the map shows its night tiles and
# the info panel its moon. Past the income window, a click on the blue tank shows its range by
# night (69a), then at the 16- and 48-pixel zooms of the View menu (69b, 69c).
night_turn_screens() {
    src="$work/night"
    mkdir -p "$src"
    sed -e 's/^file = ridge_skirmish.v2s/file = night_skirmish.v2s/' \
        -e '0,/^name = /s/^name = .*/name = 夜の小競り合い/' \
        -e 's/^rules = 0/rules = 7\nday_night_period = 1/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$src/night_skirmish.v2s.txt"
    maps=$(build_map_folder "$src/night_skirmish.v2s.txt" nightmaps) || return 1
    open_main_screen "NewGamePath=$maps\r\nSleepInterval=1\r\nSleepTime=1\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario night_skirmish.v2s "$work/nightmaps"
    hold_still 3
    key F12                            # ends the action phase
    hold_still 2
    mark
    xdotool key F12                    # ends the turn: asks first
    settle
    xdotool key Return                 # red's computer turn, then blue's second turn
    hold_still 5 230
    wait_still 60
    shot 69-night-turn
    key Return                         # the income window
    hold_still 3
    wait_still 30
    mark; xdotool mousemove $(ridge_hex 6 5) click 1; settle   # the blue tank: its range by night
    xdotool mousemove 640 10; hold_still 1
    shot 69a-night-troop-range-32
    key alt+v l                        # 大範囲表示: 16-pixel hexes
    hold_still 1
    shot 69b-night-troop-range-16
    key alt+v s                        # 小範囲表示: 48-pixel hexes
    hold_still 1
    shot 69c-night-troop-range-48
    end_game_now
}
# The info panel moved to the right in the environment settings of a running game: after OK
# it stands at the right at once, the map beside it on the left (no restart). The dialog
# (456 x 600) has its top-left corner near (413, 231); the 右 radio of the info panel's side
# lies at (312, 438) in it, OK at (252, 560).
panel_side_screens() {
    open_main_screen
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario
    hold_still 5 60                            # the game waits for the player after its phase notices
    key alt+f t                        # File > environment settings
    hold_still 1
    mark; xdotool mousemove 731 676 click 1; settle
    shot 70a-environment-panel-right
    mark; xdotool mousemove 705 803 click 1; settle
    hold_still 2
    shot 70b-info-panel-right
    end_game_now
}

# The first start: the sound notice over the animated title. The title lasts as long as its
# opening music; without a sound device here there is none, so once the notice is passed the
# title ends on its own at its first check, a second later, with no click: the main screen.
first_start_screens() {
    start_game
    shot 01-title-and-sound-notice   # no sound device here: one notice, the game runs silent
    xdotool key Return
    hold_still 4
    wait_still 30
    shot 02-title-ended-on-its-own
}

# The troop command window of a troop on the small border scenario (its tank on the hex at
# 667,491; the window fixed with its client area from 1000,600, ｷｬﾝｾﾙ at 1124,808): its shot
# as it opens, then a single click on ｷｬﾝｾﾙ, four times over; every click that the window
# did not take (the window still shown) is counted and told.
command_window_click_screens() {
    open_main_screen 'TroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n'
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario ridge_skirmish.v2s
    hold_still 5 60                            # the game waits for the player after its phase notices
    lost=0
    for n in 1 2 3 4; do
        mark; xdotool mousemove 667 491 click 1; settle   # the tank, selected
        mark; xdotool click 1; settle                     # its own hex: the command window
        [ "$n" = 1 ] && shot 09d-troop-command-window-opened
        xdotool mousemove 1124 808 click 1                # ｷｬﾝｾﾙ, clicked once
        hold_still 3
        if window_shown 行動; then
            lost=$((lost + 1))
            xdotool click 1
            hold_still 2
        fi
        mark; xdotool mousemove 640 300 click 3; settle   # lets the troop go
    done
    echo "screens: command window clicks not taken at the first click: $lost of 4"
    end_game_now
}

# More windows of a running game on the small border scenario: the Search and Window menus,
# the View menu's search and troop layer submenus; the history window with its option window
# and its text export dialog; the disband question from the troop command window (fixed with
# its client area from 1000,600; 解散 at 1096,777 under the standard rules, with merge and
# split before it), answered No.
game_menu_and_history_screens() {
    open_main_screen 'TroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n'
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario ridge_skirmish.v2s
    hold_still 5 60                            # the game waits for the player after its phase notices
    key alt+s
    shot 90-search-menu
    key Escape Escape
    key alt+w
    shot 91-window-menu
    key Escape Escape
    key alt+v v
    shot 92-view-search-layers
    key Escape Escape Escape
    key alt+v t
    shot 93-view-troop-layers
    key Escape Escape Escape
    info_item h                        # the history
    shot 94-history-window
    # The history window opens at the top of the map beside the info panel, its ">>" button
    # at 780,70 and its ﾃｷｽﾄ出力 button at 722,70 of the screen.
    mark; xdotool mousemove 780 70 click 1; settle    # ">>": its options
    shot 94b-history-options
    mark; xdotool mousemove 722 70 click 1; settle    # ﾃｷｽﾄ出力: the export file dialog
    hold_still 2
    shot 94c-history-text-export
    key Escape
    xdotool mousemove 300 160 click 3  # a right click closes it
    settle
    mark; xdotool mousemove 667 491 click 1; settle   # the tank, selected
    mark; xdotool click 1; settle                     # its command window
    mark; xdotool mousemove 1096 777 click 1; settle  # 解散: the question
    shot 95-disband-question
    key n
    mark; xdotool mousemove 640 300 click 3; settle
    end_game_now
}
# The start-mode question of a first start without a chosen mode (no SimpleMode setting),
# before the sound notice; its 通常モード button (715,544) starts in the normal mode.
start_mode_screens() {
    printf '[Environment]\r\n' >"$ini"
    start_game
    shot 96-start-mode-question
    mark; xdotool mousemove 715 544 click 1; settle
    hold_still 2
    shot 96b-after-start-mode-question
    end_game_now
}

# 海峡危機 played to turn ten: blue only ends its turns, the computer plays the other three
# countries. Then the command windows of blue's ships and electronic warfare plane, opened by
# real clicks (a troop, then its own hex), each shot three times as it opens (its buttons must
# never show as blank boxes) and once drawn, with the missile boat's 分散 (its 射撃 is greyed: no
# enemy in its reach) and the plane's 妨害 question. A click at the corner of the info panel's
# overview brings the map to its south-east corner, where the hex (c,r) stands at -821 + 32c
# (+16 on odd rows), -160 + 24r.
# The command window is fixed with its client area from 1000,560 (under the scenario's rules,
# with building destruction and a supply phase): 分散 at 1072,737, 妨害 at 1096,654.
# The computer's turns run without their pauses between actions (SleepTime=0) and its troops'
# moves show only their first and last steps (TroopMoveAnim=2): the nine rounds of three computer
# countries, during which no shot is taken, are the longest wait of the whole run otherwise.
command_windows_turn_ten_screens() {
    open_main_screen 'TroopCommandFix=1\r\nSleepTime=0\r\nTroopMoveAnim=2\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=560\r\n'
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario strait_crisis.v2s
    hold_still 5 70
    for turn in 2 3 4 5 6 7 8 9 10; do
        key F12                        # ends the action phase
        hold_still 2
        key F12                        # ends the turn: asks first
        key Return
        hold_still 5 80
        wait_still 600                 # the three computer countries
        key Return                     # the income window of the next turn
        hold_still 5 70
        wait_still 60
        echo "screens: turn $turn"
    done
    mark; xdotool mousemove 139 158 click 1; settle   # the overview's south-east corner
    shot 97t-strait-crisis-turn-ten
    hex_x() { echo $((-821 + 32 * $1 + 16 * ($2 % 2))); }
    hex_y() { echo $((-160 + 24 * $2)); }
    # Selects the troop on the hex and opens its command window on its own hex; the window
    # is shot three times while it shows, then once it holds still.
    open_commands() {  # column, row, name
        mark; xdotool mousemove "$(hex_x "$1" "$2")" "$(hex_y "$1" "$2")" click 1; settle
        xdotool click 1
        for n in 1 2 3; do
            sleep 1                    # timed: the window as it opens
            shot "97t-$3-opening-$n" 200x260+990+550
        done
        settle
        shot "97t-$3-command-window"
    }
    leave_troop() {
        mark; xdotool mousemove 640 500 click 3; settle   # back to its route
        mark; xdotool click 3; settle                     # lets it go
    }
    open_commands 59 47 transport
    leave_troop
    open_commands 58 47 destroyer
    leave_troop
    open_commands 60 46 submarine
    leave_troop
    open_commands 60 47 supply-ship
    leave_troop
    open_commands 61 46 missile-boat
    mark; xdotool mousemove 1072 737 click 1; settle  # 分散: the window steps aside for the new hex
    shot 97t-missile-boat-split
    leave_troop
    open_commands 52 41 jamming-plane
    mark; xdotool mousemove 1096 654 click 1; settle  # 妨害: asks first
    shot 97t-jamming-plane-question
    window_shown 確認 && key n                        # No: the command window again
    shot 97t-jamming-plane-after-no
    leave_troop
    leave_game || true
}


# True while a borderless popup of exactly this size (WIDTHxHEIGHT) shows: the event popup
# (284x56) and the occupation and building notices (224x168) have no caption to look for.
popup_shown() {
    xdotool search --onlyvisible --name '' getwindowgeometry --shell %@ 2>/dev/null |
        awk -F= -v size="$1" '/^WIDTH=/{w=$2} /^HEIGHT=/{if (w "x" $2 == size) found=1} END{exit !found}'
}
# Waits until such a popup shows, at most about the given number of seconds.
wait_popup() { wait_until "$2" "$1 popup" popup_shown "$1"; }
# Clicks at (x, y) and waits for the screen to change and hold still.
click_at() { mark; xdotool mousemove "$1" "$2" click 1; settle; }
# Clicks at (dx, dy) of a shown window's outer corner (window_click).
click_in() { window_click "$@"; }

# The questions before a command that breaks a treaty, and the notices of a building taken
# and a building damaged, on a copy of the small border scenario in a folder of its own where
# blue and red keep a pact, with two more red cities and a neutral one (hex (c,r) at
# 459 + 32c (+16 on odd rows), 370 + 24r; the troop command window fixed with its client area
# from 1000,600: 攻撃 at 1048,624, 破壊 at 1120,624, 占領 at 1048,659):
# - the blue tank (6,5) attacks the red tank beside it (7,5): 攻撃確認, answered no;
# - a blue infantry on a red city (4,8) occupies it: 占領確認, answered no;
# - the blue infantry on the neutral city (2,5) occupies it: the occupation notice;
# - the blue tank destroys the red city north-east of it (7,4): 破壊確認, answered yes, then
#   the building notice (a destruction is no battle: no battle panel comes).
# With the developer switch on, Shift and a right click on open ground (5,6) open the map's
# editing popup; its 部隊配置 > 青国部隊 opens the deployment dialog, which places a tank;
# Shift with Information > rule information opens the running game's rule editing, greyed on
# the game's preset, editable once カスタム is chosen.
# After the turn, red (its pact broken) attacks in its turn; blue's reinforcement arrives at
# the start of turn two with the event popup.
pact_command_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_pact.v2s/' \
        -e '/^name = 青州連邦/a pacts = RED' -e '/^name = 紅陵共和国/a pacts = BLUE' \
        -e 's/^首都 RED 14 6/首都 RED 14 6\n中都市 RED 7 4\n中都市 RED 4 8\n中都市 - 2 5/' \
        -e 's/^371 2 5/371 2 5\n371 4 8\n191 1 4 2\n201 4 3\n131 4 3/' -e 's/^192 7 5/192 7 5\n132 7 5/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_pact.v2s.txt"
    maps=$(build_map_folder "$work/screens_pact.v2s.txt" pactmaps) || return 1
    open_main_screen "NewGamePath=$maps\r\nTroopCommandFix=1\r\nFightOnReal=0\r\nDREAMS_COME=HXDV\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    wait_still 20
    key Tab space
    key shift+Tab shift+Tab shift+Tab  # the folder's only scenario
    key Return
    hold_still 2
    key Return                         # past the briefing
    hold_still 5 130
    shot 97-pact-scenario
    # Two own troops on one hex (4,3): the chooser's rows, each with its troop's state.
    click_at 603 442
    shot 97n-own-troop-chooser
    xdotool mousemove 640 300 click 3; hold_still 2
    # The attack on a pact partner's troop: the red tank and helicopter share a hex, so the
    # chooser asks for the target first.
    click_at 667 490; click_at 667 490 # the tank, its command window
    click_at 1048 624                  # 攻撃
    click_at 699 490
    shot 97o-attack-target-chooser
    # Its first target row (below the prompt row), else its second.
    mark; xdotool mousemove 760 517 click 1
    wait_window 攻撃確認 10 || { xdotool mousemove 760 535 click 1; wait_window 攻撃確認 10; } && hold_still 1
    shot 97a-attack-question
    key n
    xdotool mousemove 640 300 click 3; hold_still 1
    xdotool click 3; hold_still 1
    # The occupation of a pact partner's city.
    click_at 587 562; click_at 587 562
    mark; xdotool mousemove 1048 659 click 1
    wait_window 占領確認 20 && hold_still 1
    shot 97b-occupy-question
    key n
    xdotool mousemove 640 300 click 3; hold_still 1
    xdotool click 3; hold_still 1
    # A neutral city taken: the occupation notice, its gauge running.
    click_at 539 490; click_at 539 490
    xdotool mousemove 1048 659 click 1
    wait_popup 224x168 30 && hold_still 1
    shot 97c-occupation-notice
    for _ in $(seq 75); do popup_shown 224x168 || break; sleep 0.2; done
    # The destruction of a pact partner's city: the question, the battle, the notice.
    click_at 667 490; click_at 667 490
    click_at 1120 624                  # 破壊
    mark; xdotool mousemove 683 466 click 1
    wait_window 破壊確認 20 && hold_still 1
    shot 97d-destroy-question
    xdotool key y
    wait_popup 224x168 60 && { hold_still 1; shot 97f-destruction-notice; }
    hold_still 5
    # The developer's editing popup and the deployment dialog it opens.
    mark
    xdotool mousemove 619 514 keydown shift click 3 keyup shift
    settle
    key Down Right
    shot 97g-debug-popup
    key Return                         # 青国部隊
    wait_window '生 産' 20 && hold_still 1
    shot 97h-deployment-dialog
    click_in '生 産' 100 40            # the list's first row
    click_in '生 産' 390 300           # OK
    hold_still 2
    shot 97i-deployed-troop
    # The running game's rules, edited.
    mark; xdotool mousemove 80 34 click 1; settle
    xdotool keydown shift key r keyup shift
    hold_still 3
    shot 97j-debug-rule-editing
    # The game's preset (0-3) keeps its switches greyed; カスタム (the combo box's first item,
    # reached from OK past Cancel) makes them editable.
    key Tab Tab Home
    shot 97j2-debug-rule-editing-custom
    # Escape does not end this dialog (it would drop the switches set so far): its キャンセル
    # button does, at 346,436 of its outer corner.
    click_in ルール設定 346 436
    wait_gone ルール設定 30 || true
    key alt+v
    shot 97k-debug-view-menu
    key Escape Escape
    # The turn ends; red, its pact broken, plays; blue's reinforcement arrives in turn two.
    key F12
    hold_still 2
    key F12
    xdotool key Return
    # The reinforcement arrives after turn two's income window, which waits for Return: it
    # is answered once the screen has held still for a while.
    until=$(($(date +%s) + 300)) popup=0 income=0 still=0 last=""
    while [ "$(date +%s)" -lt $until ] && [ $popup = 0 ]; do
        now=$(screen_sum)
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
        last=$now
        if [ $income = 0 ] && [ $still -ge 8 ]; then
            xdotool key Return
            income=1
        fi
        if window_shown 戦闘結果; then
            hold_still 1
            shot 97l-simple-battle-panel
            for _ in $(seq 50); do window_shown 戦闘結果 || break; sleep 0.2; done
        elif window_shown 攻撃兵装選択; then
            xdotool key Return
        elif popup_shown 284x56; then
            shot 97m-event-popup
            popup=1
        fi
        sleep 0.2
    done
    [ $popup = 1 ] || echo "screens: no event popup" >&2
    hold_still 5
    end_game_now
}

# Simple mode: a copy of the small border scenario written as a simple-mode file (.smp) into a
# folder of its own; with every phase announcement on, each shows as its phase begins: the
# supply, fill, action and production phases of blue's first turn, then (the first turn
# credits no income and announces none) the income phase of its second.
simple_phase_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_simple.smp/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_simple.smp.txt"
    maps=$(build_map_folder "$work/screens_simple.smp.txt" simplemaps) || return 1
    printf '[Environment]\r\nSimpleMode=1\r\nNewGamePath=%b\r\nFaseIncome=1\r\nFaseSupply=1\r\nFaseFill=1\r\nFaseAction=1\r\nFaseProduct=1\r\n' \
        "$maps" >"$ini"
    start_game
    key Return                         # the sound notice
    hold_still 2
    wait_still 30
    xdotool mousemove 100 800 click 1
    hold_still 2
    key alt+f n
    wait_still 20
    # Simple mode hides the kind buttons, so the keys of start_scenario would miss the list:
    # the folder's only file is its first row (clicked, it is chosen), then ｹﾞｰﾑ開始, both
    # from the dialog's outer corner.
    click_in 新規ゲーム 443 66
    shot 98-simple-new-game
    click_in 新規ゲーム 464 488
    hold_still 2
    wait_still 30                      # a loaded machine takes a while to show the briefing
    key Return                         # past the briefing
    # Each announcement is shot (the first time its phase comes) and answered; F12 ends the
    # action phase, then the turn after its question; the computer plays red.
    until=$(($(date +%s) + 400)) income=0 announced=""
    while [ "$(date +%s)" -lt $until ] && [ $income = 0 ]; do
        for phase in 収入 補給 補充 行動 生産; do
            window_shown ${phase}フェイズ || continue
            hold_still 1
            case $phase in 収入) name=income ;; 補給) name=supply ;; 補充) name=fill ;; 行動) name=action ;; *) name=production ;; esac
            case " $announced " in *" $name "*) ;; *) shot 98-phase-announcement-$name; announced="$announced $name" ;; esac
            key Return
            case $phase in
            収入) income=1 ;;
            行動) hold_still 2; [ -f "$out/98b-simple-action-phase.png" ] || shot 98b-simple-action-phase; key F12 ;;
            生産) hold_still 2; key F12; hold_still 2; key Return ;;
            esac
        done
        sleep 0.5
    done
    [ $income = 1 ] || echo "screens: no income announcement in turn two" >&2
    hold_still 2
    end_game_now
}

# The victory conditions in their editable form: a new game on a plain map, its settings
# list's 設定変更, then the settings dialog's 勝利条件設定 button.
victory_edit_screens() {
    open_main_screen
    key alt+f n
    wait_still 20
    key Tab Right Right space
    choose_file continent128.v2m
    key Return
    wait_window マップ設定一覧 30 && wait_still 10
    mark; xdotool mousemove 373 860 click 1; settle   # 設定変更
    wait_window マップ設定変更 30 || true
    hold_still 2
    click_in マップ設定変更 163 482         # 勝利条件設定 (a first click may be lost)
    wait_window 勝利条件設定 10 || { click_in マップ設定変更 163 482; wait_window 勝利条件設定 20; } && hold_still 1
    shot 99-victory-conditions-editable
    # The last shot is taken: four blind Escapes and the File menu lost a key to a dialog
    # that had not yet closed on a loaded machine, and the game never ended.
    end_game_now
}
# A player's missile launches on a copy of the small border scenario in a folder of its own
# (hexes where ridge_hex puts them; the simple battle panel; the troop command window fixed
# with its client area from 1000,600: 射撃 at 1072,624):
# - a blue ballistic missile vehicle (3,6): 射撃 marks the hexes its missile reaches, a click
#   on the red tank (7,5) launches it, and the missile strikes at once;
# - a blue missile base (2,8) holding two missiles: a click on it marks its targets (the
#   buildings of the enemy it may hit), a click on the red city (10,8) launches one.
missile_launch_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_missile.v2s/' \
        -e 's/^首都 RED 14 6/首都 RED 14 6\n中都市 RED 10 8\nミサイル基地 BLUE 2 8 4342 2 3/' \
        -e 's/^371 2 5/371 2 5\n331 3 6/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_missile.v2s.txt"
    maps=$(build_map_folder "$work/screens_missile.v2s.txt" missilemaps) || return 1
    open_main_screen "NewGamePath=$maps\r\nTroopCommandFix=1\r\nFightOnReal=0\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    key alt+f n
    wait_still 20
    key Tab space
    key shift+Tab shift+Tab shift+Tab  # the folder's only scenario
    key Return
    hold_still 2
    key Return                         # past the briefing
    hold_still 5 130
    shot 96-missile-scenario
    # The launcher: its command window, 射撃 and the hexes its missile reaches. The scenario's
    # rules hold the missile phase: a missile launched now flies at the start of blue's next
    # turn and strikes there, so the launch itself shows only the launcher done.
    hex_click $(ridge_hex 3 6)
    hex_click $(ridge_hex 3 6)
    shot 96a-launcher-command-window
    click_at 1072 624                  # 射撃
    shot 96b-launcher-targets
    click_at $(ridge_hex 7 5)          # at the red tank
    mark; xdotool mousemove $(ridge_hex 3 6); settle  # the launcher's quick information; the panel keeps the red tank, whole till the missile phase
    hold_still 3
    shot 96c-launcher-launched
    # The missile base: its targets with the pointer on the red city (its quick information
    # beside that hex), the launch at it.
    hex_click $(ridge_hex 2 8)
    mark; xdotool mousemove $(ridge_hex 10 8); settle
    shot 96d-missile-base-targets
    click_at $(ridge_hex 10 8)
    hold_still 3
    shot 96e-missile-base-launched
    # Blue's turn ends; after red's turn blue's missile phase flies both missiles to their
    # targets and each strike shows in the simple battle panel (red's attacks, if any, too).
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn: asks first
    xdotool key Return                 # no settling: the shots below watch red's turn
    missile_phase_shots 96f-turn-two-battle
    key Return                         # turn two's income window
    hold_still 3
    shot 96g-turn-two-after-strikes
    end_game_now
}
# Every battle in the simple battle panel (it closes itself after about three seconds) and
# every notice popup from the end of blue's turn until blue's second turn waits for the
# player, shot as it shows and numbered; the wait ends 20 seconds after the screen last
# changed once one was seen, at the latest after 300 seconds.
missile_phase_shots() {
    until=$(($(date +%s) + 300)) seen=0 changed=$(date +%s) last=""
    while [ "$(date +%s)" -lt $until ]; do
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            if window_shown 戦闘結果; then
                seen=$((seen + 1))
                shot "$1-$seen"
                for _ in $(seq 50); do window_shown 戦闘結果 || break; sleep 0.2; done
            elif popup_shown 224x168; then
                hold_still 1
                seen=$((seen + 1))
                shot "$1-$seen-notice"
                for _ in $(seq 75); do popup_shown 224x168 || break; sleep 0.2; done
            fi
            sleep 0.1
        done
        now=$(screen_sum)
        [ "$now" = "$last" ] || changed=$(date +%s)
        last=$now
        [ $seen -gt 0 ] && [ $(($(date +%s) - changed)) -ge 20 ] && break
    done
    [ $seen -gt 0 ] || echo "screens: no battle shown for $1" >&2
}
# ---- Rivers and the capitals' names, in the game and in the editor -------------------------
# Each map comes from its source into a folder of its own (the folder's only map): a new game
# on 五河の戦い shows its rivers at the large-area size, then at the small-area size around a
# confluence and at the middle size around blue's capital with its name over the troops (a
# click on the info panel's overview centres the view: the 80 x 64 map's hex (c, r) lies at
# (39 + c, 77 + r)); the winter campaign's mountain pass shows its frozen rivers whole. The
# editor opens 五河の戦い at each size with the victory labels on, and the pass.
river_label_screens() {
    maps=$(build_map_folder "$root/data/maps/five_rivers.v2s.txt" rivers) || return 1
    open_main_screen "NewGamePath=$maps\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario five_rivers.v2s "$work/rivers"
    hold_still 5 60
    key alt+v l                        # 大範囲表示
    shot 90-rivers-five-rivers-16
    mark; xdotool mousemove 62 101 click 1; settle   # the confluence near (23, 24)
    key alt+v s                        # 小範囲表示
    mark; xdotool mousemove 62 101 click 1; settle
    shot 90b-rivers-five-rivers-48
    key alt+v m                        # 中範囲表示
    mark; xdotool mousemove 99 89 click 1; settle    # blue's capital (60, 12)
    shot 90c-capital-name-32
    end_game_now
    maps=$(build_map_folder "$root/data/maps/campaign/pass.v2s.txt" frozen) || return 1
    open_main_screen "NewGamePath=$maps\r\n"
    xdotool mousemove 100 800 click 1
    hold_still 2
    start_scenario pass.v2s "$work/frozen"
    hold_still 5 60
    key alt+v l
    shot 90d-frozen-rivers-pass-16
    end_game_now

    local ini_editor="$game/vhedit.ini" zoom
    [ -f "$ini_editor" ] && cp "$ini_editor" "$work/vhedit.ini.saved"
    for map in rivers frozen; do
        printf '[Environment]\r\nSimpleMode=0\r\nMapPath=%s\r\n' \
            "$("$build/wine-run.sh" winepath -w "$work/$map" 2>/dev/null | tr -d '\r')" >"$ini_editor"
        (cd "$game" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 vhedit.exe >"$work/editor.log" 2>&1 &)
        wait_shown 240
        hold_still 2
        key ctrl+o                     # the map-open dialog: the folder's only map
        key Down
        hold_still 1
        key Return
        hold_still 3
        wait_still 30
        # The view menu opens first, then its item's key: a key sent with Alt+V goes
        # before the menu shows. A new size reloads the map. The victory labels (the marked
        # rocket battalions' names) show from the start; 勝敗条件ﾗﾍﾞﾙ表示 (W) hides them.
        if [ $map = rivers ]; then
            for zoom in l m s; do
                key alt+v; key $zoom
                wait_still 30
                shot "90e-editor-rivers-five-rivers-$zoom"
            done
            key alt+v; key w           # 勝敗条件ﾗﾍﾞﾙ表示: off
            wait_still 30
            shot 90e-editor-rivers-five-rivers-s-victory-labels-off
        else
            key alt+v; key l
            wait_still 30
            shot 90f-editor-frozen-rivers-pass-16
        fi
        for pid in $(our_pids vhedit.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
        for _ in $(seq 50); do [ -z "$(our_pids vhedit.exe)" ] && break; sleep 0.2; done
    done
    if [ -f "$work/vhedit.ini.saved" ]; then cp "$work/vhedit.ini.saved" "$ini_editor"; else rm -f "$ini_editor"; fi
}
# ---- Info and presentation windows, second part: the status graph and a popup ----------
status_graph_surrender_screens() {
    open_main_screen
    start_scenario
    hold_still 3
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn
    key Return
    hold_still 3
    key Return                         # the income window of turn two
    hold_still 2
    key alt+i o                        # the status graph
    hold_still 2
    shot 35-status-graph
    # A right click on the graph closes it and releases the tool window's 状況表 toggle (the
    # window spans about 216,40 to 814,531; a click on the map beside it leaves it open).
    mark
    xdotool mousemove 500 300 click 3
    settle
    key alt+g s
    key y                              # surrenders: the game-end notice shows over the map
    hold_still 3
    shot 36-game-end-notice
    mark
    xdotool mousemove 640 512 click 1  # a click closes it
    settle
    hold_still 5
    shot 37-after-surrender
    # The lost game's results report: its right button (次へ, then 終了 on the last page) pages on
    # and finally closes it; the game can be left only after that.
    for _ in $(seq 15); do
        window_shown 戦果報告 || break
        mark; xdotool mousemove 907 774 click 1; settle
    done
    window_shown 戦果報告 && echo "screens: the surrendered game's results report did not close" >&2
    shot 37b-after-results-report
    leave_game
}

# The quick information beside a hex goes when the pointer no longer rests on the map: a
# menu opened by its key with the pointer still over the map, a window opened under the
# still pointer (the troop list, F7), the pointer moved onto the info panel. Each shot
# after the popup's own.
quick_info_screens() {
    open_main_screen
    start_scenario
    hold_still 5 60
    mark; xdotool mousemove $(strait_hex 50 43); settle      # the infantry vehicle south of the capital
    shot 91a-quick-info
    key alt+g
    shot 91b-quick-info-gone-under-menu
    key Escape Escape
    mark; xdotool mousemove $(strait_hex 40 19); settle      # a forest hex under the troop list's place
    shot 91c-quick-info-forest
    key F7
    shot 91d-quick-info-gone-under-troop-list
    xdotool mousemove 300 120 click 3                        # closes the list
    settle
    mark; xdotool mousemove $(strait_hex 40 19); settle
    mark; xdotool mousemove 100 800; settle                  # onto the info panel
    shot 91e-quick-info-gone-pointer-on-panel
    leave_game
}
# The campaign placement question and the quick information on a troop, in the real game. A
# campaign of the script's own, built into a folder of its own: two copies of the small border
# scenario, the first cut to one turn (its draw leads to the second), the second with a
# placement area round blue's capital (1,5) and no blue troops of its own. After the first
# map's report and the second map's briefing the deploy window lists blue's surviving tank and
# infantry; the tank, placed by hand on the capital, where it may stand
# and may be stored (the storage rule is on), asks which. Placed on the map, and the map
# started, the pointer resting on it shows the quick information: its troop line and the land.
map_window_screens() {
    local src="$work/placecampaign"
    mkdir -p "$src"
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_place_a.v2s/' \
        -e 's/^turn_limit = .*/turn_limit = 1/' \
        -e 's/^ending_shown = .*/ending_shown = 0/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$src/place_a.v2s.txt"
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_place_b.v2s/' \
        -e 's/^ending_shown = .*/ending_shown = 0/' \
        -e '/^191 6 5$/d' -e '/^371 2 5$/d' \
        -e 's/^\[briefing\]/[placement]\n0 3 3 8\n\n[briefing]/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$src/place_b.v2s.txt"
    two_map_campaign "$src/screens_place.v2c.txt" 配置作戦 place_a.v2s.txt place_b.v2s.txt
    maps=$(build_map_folder "$src/screens_place.v2c.txt" placemaps) || return 1
    start_one_turn_game "$maps" campaign
    wait_window 戦果報告 300 || true    # red's turn, then the turn limit ends the map
    hold_still 3
    for _ in 1 2 3 4 5 6 7 8; do key space; done   # seven graphs, then the evaluation
    hold_still 3
    key space                          # the report ends: the next map's briefing
    hold_still 3
    key Return                         # its conditions page
    hold_still 2
    key Return                         # starts the map: the deploy window
    hold_still 5 130                           # the map and the window at the top of the map
    # The window's list is sorted by number: the infantry first, the tank second (near
    # 420,109). Its 手動配置 button (811,130) marks the placement area; a click on the capital
    # asks whether to stand the tank there or store it; Return answers 配置.
    mark; xdotool mousemove 420 109 click 1; settle
    mark; xdotool mousemove 811 130 click 1; settle
    shot 34a-placement-area
    mark; xdotool mousemove $(ridge_hex 1 5) click 1
    wait_window 確認 30 || true
    settle
    shot 34-place-or-store-question
    key Return                         # 配置, which has the focus
    hold_still 2
    mark; xdotool mousemove 907 178 click 1; settle   # ｹﾞｰﾑ開始
    hold_still 5 70                            # the game waits for the player after its phase notices
    wait_still 30
    mark; xdotool mousemove $(ridge_hex 3 5); hold_still 1  # onto an empty hex, then onto the tank
    xdotool mousemove $(ridge_hex 1 5)
    settle
    shot 33-map-quick-info
    mark; xdotool mousemove 640 900; settle             # off the map: the popup goes
    shot 33b-placed-tank
    # The game is not kept: it is ended without the File menu's questions.
    for pid in $(game_pids) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    wait_game_end || true
}
# The civilians of 海峡危機 as blue sees them in its first turn: a click on the overview near their
# town north of the strait brings the map to the map's east edge, where the hex (c,r) stands at
# -821 + 32c (+16 on odd rows), 57 + 24r. The pointer resting on the townsfolk (48,15) shows
# their quick information (09g); a click on their hex reads them out in the info panel, members
# and all (09h, and the members enlarged four times, 09i: pictures of people, never black
# squares); a click on the panel's unit icon opens their detail window (09j). Then the same for
# the civilians' vehicles (53,14) (09k, 09l).
civilian_members_screens() {
    open_main_screen
    start_scenario strait_crisis.v2s
    hold_still 5 70
    civilian_hex() { echo $((-821 + 32 * $1 + 16 * ($2 % 2))) $((57 + 24 * $2)); }
    mark; xdotool mousemove 112 93 click 1; settle   # the overview: the civilians' town
    for civilians in "48 15 people" "53 14 vehicles"; do
        set -- $civilians
        mark; xdotool mousemove $(civilian_hex "$1" "$2"); settle
        [ "$3" = people ] && shot 09g-civilians-quick-info
        mark; xdotool click 1; settle                # the info panel reads them out
        mark; xdotool mousemove 100 900; settle      # the pointer onto the panel: no quick information
        if [ "$3" = people ]; then
            shot 09h-info-panel-civilians
            convert "$out/09h-info-panel-civilians.png" -crop 216x96+3+378 -scale 400% "$out/09i-civilian-members-enlarged.png"
            echo "screens: 09i-civilian-members-enlarged.png"
        else
            shot 09k-info-panel-civilian-vehicles
            convert "$out/09k-info-panel-civilian-vehicles.png" -crop 216x96+3+378 -scale 400% "$out/09l-civilian-vehicles-enlarged.png"
            echo "screens: 09l-civilian-vehicles-enlarged.png"
        fi
        if [ "$3" = people ]; then
            mark; xdotool mousemove 38 366 click 1; settle   # the panel's unit icon: the detail window
            shot 09j-civilian-troop-detail
            key Escape
        fi
    done
    leave_game
}
# The zones of control and interception zones of 海峡危機 (standard rules: interception on) in
# blue's first turn, with the infantry vehicle below the capital (50,43) selected by a click and
# its range shown: F10 steps the zone-of-control overlay through enemy, own and allied, all;
# three presses show every zone (09m); F11 steps the interception overlay alike (09n, both
# overlays). The info panel's overlay buttons are latched as the keys set them. With both
# overlays off again, the range at the 16- and 48-pixel zooms of the View menu (09o, 09p; at
# 48 pixels a click on the overview brings the vehicle back into view).
zone_overlay_screens() {
    open_main_screen
    start_scenario strait_crisis.v2s
    hold_still 5 70
    mark; xdotool mousemove $(strait_hex 50 43) click 1; settle   # the vehicle and its range
    xdotool mousemove 640 10; hold_still 1
    for _ in 1 2 3; do xdotool key F10; hold_still 2; done
    wait_still 20
    shot 09m-zones-of-control
    for _ in 1 2 3; do xdotool key F11; hold_still 2; done
    wait_still 20
    shot 09n-zones-and-interception
    xdotool key F10; hold_still 2; xdotool key F11; hold_still 2   # both overlays off again (7 steps to 0)
    key alt+v l                        # 大範囲表示: the range at 16 pixels
    hold_still 1
    shot 09o-troop-range-16
    key alt+v s                        # 小範囲表示: at 48 pixels, the map's top left in view
    hold_still 1
    mark; xdotool mousemove 114 150 click 1; settle  # the overview: back to the vehicle
    shot 09p-troop-range-48
    leave_game
}
# The info panel's terrain-effect line after the environment settings: 海峡危機 in blue's first
# turn, the infantry vehicle below the capital (50,43) chosen by a click; its line reads its
# movement type's evasion on its hex (09q). The environment settings (09r) closed with OK redraw
# the hex readout and then the line, which stays (09s). OK as in panel_side_screens.
terrain_line_screens() {
    open_main_screen
    start_scenario strait_crisis.v2s
    hold_still 5 70
    mark; xdotool mousemove $(strait_hex 50 43) click 1; settle   # the vehicle and its hex
    xdotool mousemove 640 10; hold_still 1
    shot 09q-terrain-line
    key alt+f t                        # File > environment settings
    hold_still 1
    shot 09r-environment-settings
    mark; xdotool mousemove 705 803 click 1; settle
    hold_still 2
    shot 09s-terrain-line-after-settings
    leave_game
}
# ---- A new game on a plain map: the map settings list and the settings dialog ---------------
# The kind buttons read シナリオ, キャンペーン, ノーマル: Right twice from the scenario kind
# picks the plain maps; continent128.v2m (six countries) is chosen by its name; Return shows
# what it prescribes.
# The list (648 x 690) is centred over the main window's client area, its top-left near
# (317, 186): its "設定変更" button opens the settings dialog (648 x 478, top-left near
# (317, 292)), which shows the countries on two pages; its second tab stands near (415, 468).
# Escape closes the settings dialog, the list, then the new-game dialog.
map_setting_list_screens() {
    open_main_screen
    key alt+f n
    wait_still 20                  # a loaded machine takes a while to show the dialog
    key Tab Right Right space
    choose_file continent128.v2m
    key Return
    wait_still 20
    shot 28-map-setting-list
    mark
    xdotool mousemove 373 860 click 1
    settle
    shot 28b-map-settings-first-page
    mark
    xdotool mousemove 415 468 click 1
    settle
    shot 28c-map-settings-second-page
    # A right click into the first column's name field (client (95, 233)) opens the field's own
    # menu (to paste a name); the dialog and what it holds stay. Escape closes the menu.
    mark
    xdotool mousemove 412 525 click 3
    settle
    shot 28d-map-settings-right-click-into-name
    key Escape
    key Escape                     # the settings dialog, the list, the new-game dialog
    key Escape
    key Escape
    file_item x                    # the keyboard focus may have stayed in a closed dialog
    wait_game_end
}
# ---- Battle, a user's own attack -----------------------------------------------------------
# First with the default settings, in blue's first turn: its tank (6,5) drives to (7,6) beside
# the red tank (7,5) and attacks it. The attack selection shows while the tank still stands on
# its hex; 中止 leaves it there with its action not spent. Then, the tank let go, two quick
# clicks on it select it and open its command window.
# The small border scenario again: in blue's second turn its tank (796,491) stands beside
# the red tank (829,491). A click selects it, a second one opens its command window, whose
# first button (攻撃) marks the targets; a click on the red tank asks for the weapon in the
# attack selection dialog. Confirming it (and red's return fire when red is asked too) plays
# the two-sided animation, caught in mid-play.
user_attack_screens() {
    open_main_screen
    start_scenario ridge_skirmish.v2s
    hold_still 3
    hex_click $(ridge_hex 6 5)                   # the blue tank
    hex_click $(ridge_hex 7 6)                   # a via point beside the red tank
    hex_click $(ridge_hex 7 6)                   # the destination: its command window
    set -- $(ridge_hex 7 6)
    hex_click $(($1 + 63)) $(($2 - 26))          # 攻撃, up right of the destination
    xdotool mousemove $(ridge_hex 7 5) click 1   # the red tank
    wait_window 攻撃兵装選択 30 || true
    hold_still 2
    shot 49d-map-attack-selection-before-the-move
    # The dialog stands centred over the map window, where the small map lies whole under it:
    # moved down, the map shows, the tank still on its hex.
    if w=$(xdotool search --name "^攻撃兵装選択\$" | head -1) && [ -n "$w" ]; then
        xdotool windowmove "$w" 420 640
        hold_still 1
        shot 49d2-map-under-the-moved-attack-selection
    fi
    if at=$(window_corner "^攻撃兵装選択\$"); then
        hex_click $((${at% *} + 544)) $((${at#* } + 384))   # 中止
    else
        echo "screens: no attack selection to cancel" >&2
    fi
    hold_still 2
    shot 49e-map-after-the-cancelled-attack
    mark; xdotool mousemove 640 300 click 3; settle   # a right click lets the tank go
    hold_still 1
    mark
    xdotool mousemove $(ridge_hex 6 5) click --repeat 2 --delay 80 1   # two quick clicks
    settle
    hold_still 2
    shot 49f-two-quick-clicks-select-and-open-the-commands
    end_game_now
    open_main_screen 'SelArms=1\r\n'
    start_scenario ridge_skirmish.v2s
    hold_still 3
    key F12
    hold_still 2
    key F12                        # red's tank drives up beside the blue one
    key Return
    # When red's tank attacks at once, its counter-fire question is confirmed and the play
    # waited out; then the income window of turn two.
    until=$(($(date +%s) + 150))
    while [ "$(date +%s)" -lt $until ] && ! window_shown 攻撃兵装選択; do sleep 0.2; done
    if window_shown 攻撃兵装選択; then
        confirm_attack_choice
        wait_window 攻撃側 60 || true
        for _ in $(seq 300); do window_shown 攻撃側 || break; sleep 0.2; done
    fi
    wait_still 240
    key Return                     # turn two's income window
    hold_still 3
    mark
    xdotool mousemove $(ridge_hex 6 5) click 1   # the blue tank
    settle
    mark
    xdotool click 1                     # its command window
    settle
    mark
    set -- $(ridge_hex 6 5)
    xdotool mousemove $(($1 + 63)) $(($2 - 26)) click 1   # 攻撃, up right of the tank
    settle
    xdotool mousemove $(ridge_hex 7 5) click 1   # the red tank, right of it
    wait_window 攻撃兵装選択 30 || true
    hold_still 3
    shot 49b-user-attack-selection
    # Each question is confirmed once it shows; the animation follows the last.
    for _ in 1 2 3; do
        wait_window 攻撃兵装選択 30 || break
        confirm_attack_choice
        for _ in $(seq 150); do
            window_shown 攻撃兵装選択 || break
            sleep 0.2
        done
        for _ in $(seq 25); do
            window_shown 攻撃側 || window_shown 攻撃兵装選択 && break
            sleep 0.2
        done
        window_shown 攻撃側 && break
    done
    battle_shot 49c-user-battle-animation
    sleep 8
    end_game_now
}
# ---- Setup dialogs, third part: production types -----------------------------------------
# File > production types > edit: the slot list (500 x 480, centred like the rule list, its
# top-left near (391, 291)); its edit button on the empty first slot opens the edit window
# (784 x 544, top-left near (249, 259)): a name typed, the first candidate added and saved,
# then closed; the list shows the new type. Then the list in its read mode. The user types
# of the game folder are put back afterwards.
product_type_screens() {
    local types="$game/productutype.dat"
    [ -f "$types" ] && cp "$types" "$work/productutype.dat.saved"
    open_main_screen
    key alt+f p e                  # File > production types > edit
    hold_still 1
    shot 50-product-type-list
    mark
    xdotool mousemove 651 751 click 1   # edit
    settle
    hold_still 1
    shot 51-product-type-edit
    mark
    xdotool mousemove 412 283 click 1   # the name field
    xdotool type Armour
    xdotool mousemove 357 408 click 1   # the first candidate
    settle
    mark
    xdotool mousemove 545 781 click 1   # add
    settle
    mark
    xdotool mousemove 865 781 click 1   # save
    settle
    shot 52-product-type-edited
    mark
    xdotool mousemove 977 781 click 1   # close
    settle
    hold_still 1
    shot 53-product-type-list-with-type
    mark
    xdotool mousemove 827 751 click 1   # close
    settle
    key alt+f p r                  # File > production types > read
    hold_still 1
    shot 54-product-type-read
    mark
    xdotool mousemove 827 751 click 1
    settle
    key alt+f x
    wait_game_end
    if [ -f "$work/productutype.dat.saved" ]; then cp "$work/productutype.dat.saved" "$types"; else rm -f "$types"; fi
}
# ---- A copied game folder ---------------------------------------------------------------------
# The game folder copied elsewhere, as a player copies it to another machine: its settings
# still name the scenario and save folders of the place it came from, which the copy does not
# have. The new-game dialog lists the copy's own map folder.
copied_folder_screens() {
    copy="$work/copied/Hexfront"
    mkdir -p "$work/copied"
    cp -r "$game" "$copy"
    printf '[Environment]\r\nSimpleMode=0\r\nNewGamePath=Z:\\moved\\away\\Hexfront\\map\\\r\nSaveGamePath=Z:\\moved\\away\\Hexfront\\save\\\r\n' >"$copy/vhgame.ini"
    (cd "$copy" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 vhgame.exe >"$work/game.log" 2>&1 &)
    hold_still 2
    wait_shown 240
    key Return                         # the sound notice
    hold_still 2
    wait_still 30
    xdotool mousemove 100 800 click 1  # past the title
    hold_still 2
    wait_still 30
    key alt+f n
    wait_still 20
    shot 100-copied-folder-new-game
    key Escape
    leave_game || true
    for pid in $(game_pids) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    wait_game_end || true
    rm -rf "$work/copied"
}
# ---- The computer's progress window over the tool window ---------------------------------
# The tool window open (both palettes open at the client's top left, one over the other); after
# blue's F12 red's computer turn shows its progress window above the tool window, its picture,
# bar and button whole, at the turn's start and once the bar has begun to fill.
think_over_tool_screens() {
    open_main_screen 'ShowTool=1\r\nSleepInterval=1\r\nSleepTime=1000\r\n'
    start_scenario ridge_skirmish.v2s
    sleep 3
    key F12                        # ends the action phase
    sleep 2
    mark
    xdotool key F12                # ends the turn: asks first
    settle
    xdotool key Return             # red's computer turn begins
    sleep 6
    shot 66t-computer-thinking-over-tool
    until_bar=$(($(date +%s) + 90))
    until think_bar_filled; do
        [ "$(date +%s)" -lt "$until_bar" ] || { echo "screens: the progress bar stayed empty" >&2; break; }
        sleep 0.3
    done
    shot 66u-computer-thinking-over-tool-later
    end_game_now
}
# ---- The results report's table and the staff roll's last rows -----------------------------
# bench/results_show.exe's report (as in results_viewer_screens), its first page taken once the
# report shows; then paged on to the credits, whose staff roll rises for at most a minute and a
# half (Wine's timers run it faster here): taken every four seconds of its first half minute,
# so that its last rows are caught whatever the machine's pace, up to the closing mark.
results_table_credits_screens() {
    (cd "$game" && "$build/wine-run.sh" explorer /desktop=Hexfront,1280x1024 "$build/bench/results_show.exe" \
        >"$work/results.log" 2>&1 &)
    if wait_window 戦果報告 120; then
        sleep 2
        wait_still 20
        shot 24t-results-table
        key space                          # the first graph
        for _ in 2 3 4 5 6 7 8; do key space; sleep 1; done   # the other graphs, then the evaluation
        sleep 6
        key space                          # the credits
        for t in 04 08 12 16 20 24 28 32; do
            sleep 4
            shot "27r-credits-at-${t}s"
        done
    fi
    for pid in $(our_pids results_show.exe) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    sleep 2
}
# ---- A troop in production --------------------------------------------------------------------
# The bundled scenario's production phase: a click on the capital opens the production dialog,
# a double click on its first row adds a production and OK orders it. The capital then shows
# the troop being produced, greyed, with the turns it still needs.
production_turns_screens() {
    open_main_screen
    start_scenario
    sleep 6                            # the game waits for the player after its phase notices
    key F12                            # ends the action phase: production
    sleep 3
    mark
    xdotool mousemove 781 848 click 1  # the capital (50,42)
    settle
    mark
    xdotool mousemove 418 408 click --repeat 2 --delay 80 1   # the first weapon row
    settle
    shot 48p-production-pending
    mark
    xdotool mousemove 889 670 click 1  # OK: the production is ordered
    settle
    sleep 1
    shot 48q-troop-in-production
    shot 48r-troop-in-production-close 240x200+661+748
    leave_game
}
# The game from its first start: the title, main screen, menus and About; a new game with its
# command window, target chooser, info panel and tool window; the turn end, saving, leaving,
# a restart and simple mode; a second game to its income window, split and merge, surrender.
main_game_screens() {
    # ---- First start: title, main screen, menus, About -------------------------------------
    first_start_screens
    shot 03-main-screen
    key alt+f
    shot 04-file-menu
    key Escape Escape
    key alt+i
    shot 05-information-menu
    key Escape Escape
    key alt+h
    shot 06-help-menu
    key a
    shot 07-about
    key Return

    # ---- A new game on a bundled scenario --------------------------------------------------
    # The new-game dialog opens with the focus on its first button (Cancel). Tab goes to the
    # kind buttons, Space picks the scenario kind; strait_crisis.v2s is chosen by its name
    # (choose_file), and focusing it selects it; Return starts it.
    key alt+f n
    hold_still 1
    shot 08-new-game-dialog
    key Tab space
    choose_file strait_crisis.v2s
    shot 08b-new-game-dialog-chosen
    key Return
    hold_still 2
    shot 08c-briefing                  # the scenario's briefing; Enter starts the game
    key Return
    hold_still 3
    shot 09-game-running
    # ---- Troop command window and target chooser --------------------------------------------
    # The infantry vehicle below the capital (hex (50,43), where strait_hex puts it): a click
    # selects it and shows its range, a second click on its own hex opens the command window beside it; a
    # right click closes the window again and a second one lets the troop go.
    mark
    xdotool mousemove $(strait_hex 50 43) click 1
    settle
    shot 09a-troop-selected
    mark
    xdotool click 1
    settle
    shot 09b-troop-command-window
    mark
    xdotool mousemove 640 300 click 3
    settle
    xdotool click 3
    hold_still 1
    # The helicopter left of that vehicle (49,43) flies over it and ends its action there (a click on
    # its destination once more); a click on the hex then asks which of the two is meant.
    mark
    xdotool mousemove $(strait_hex 49 43) click 1
    settle
    xdotool mousemove $(strait_hex 50 43) click 1
    hold_still 1
    xdotool click 1
    hold_still 1
    mark
    xdotool click 1
    settle
    mark
    xdotool mousemove $(strait_hex 50 43) click 1
    settle
    shot 09c-target-chooser
    xdotool click 3
    hold_still 1
    xdotool mousemove 640 300 click 3
    hold_still 1
    # ---- End of troop command window and target chooser ---------------------------------------
    # Info panel and tool window: F1 picks the next own troop, which the panel reads out.
    hold_still 4                            # the game waits for the player only after its phase notices
    key F1
    hold_still 1
    shot 09d-info-panel-troop
    shot 09e-tool-window 200x250+214+38
    # ---- Auto-move set window -------------------------------------------------------------------
    # F6 opens it over the map's top left corner, beside the info panel (its client area from
    # about 219,61 of the screen); its first button starts picking troops. The helicopter and
    # the infantry vehicle below the capital share a hex: a click there asks which (the chooser
    # opens by the click, its second row about 75 pixels left and 29 below it), and the
    # second row picks the vehicle (the helicopter has acted already); its name and the count
    # show. The cancel button drops the selection and F6 closes the window again.
    key F6
    mark; xdotool mousemove 263 85 click 1; settle
    mark; xdotool mousemove $(strait_hex 50 43) click 1; settle
    mark; xdotool mousemove $(strait_near 50 43 -75 29) click 1; settle
    shot 09f-auto-move-window
    mark; xdotool mousemove 459 137 click 1; settle
    key F6
    # ---- End of auto-move set window -------------------------------------------------------------
    key alt+g
    shot 10-game-menu
    key Escape Escape
    key alt+v
    shot 11-view-menu
    key Escape Escape
    # Troop list and history windows: opened from their menu commands, closed by a right click
    # on their face (both open beside the info panel, at the top of the main window's client area).
    key F7
    shot 11a-troop-list
    xdotool mousemove 300 120 click 3
    settle
    mark; xdotool mousemove 80 34 click 1; settle   # the Information menu, by the mouse: the
    key h                                           # keyboard focus left with the closed list
    shot 11b-history
    xdotool mousemove 300 160 click 3
    settle
    key F12                            # ends the action phase
    hold_still 2
    shot 12-after-f12
    key F12                            # ends the turn: asks first
    shot 13-turn-end-question
    key Return
    wait_still 240                     # the computer's turns
    shot 14-next-turn                  # turn two opens with its income window
    key Return                         # accepts it: the save dialog opens only after it
    hold_still 2

    # ---- Save, then leave: the save question only after changes ---------------------------
    key alt+f a
    shot 15-save-as-dialog
    mark
    hold_still 2
    xdotool key alt+n                  # into the file-name field
    xdotool type --delay 100 screens
    xdotool key Return
    settle
    shot 16-saved
    key F12
    hold_still 2
    key alt+f x
    shot 17-save-question-on-leaving
    xdotool key n
    wait_game_end

    # ---- Restart straight into the main screen, then switch to simple mode -------------------
    start_game restart
    key Return                         # the sound notice; no title after a restart
    wait_shown 240
    shot 18-restart-main-screen
    # A second start brings the running game to the front and ends at once.
    if (cd "$game" && timeout 60 "$build/wine-run.sh" vhgame.exe >"$work/second.log" 2>&1) && game_running; then
        echo "screens: a second start ended at once; the first game runs on"
    else
        echo "screens: the second start did not end as it should" >&2
    fi
    key alt+f m
    shot 19-mode-switch-question
    key_restart y                      # the game ends and starts again in the other mode
    key Return                         # the sound notice of the new process
    wait_shown 240
    shot 20-simple-mode-main-screen
    key alt+f
    shot 21-simple-mode-file-menu
    key Escape Escape
    key alt+f x
    wait_game_end

    # ---- Turn two's income window, a surrender and the results report ------------------------
    # The troop command window opens at a fixed corner (its client area from 1000,600), so its
    # buttons are found by the mouse: merge at 1048,777, split at 1072,777.
    open_main_screen 'TroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n'
    start_scenario
    hold_still 3
    # ---- Split and merge ------------------------------------------------------------------------
    # The infantry vehicle below the capital (50,43) splits onto the free city hex right of it
    # (51,43): the split dialog opens centred, its 決定 button near 807,575. Both halves have
    # acted then; in turn two the first merges with the second through the merge dialog, and
    # the history shows both events.
    mark; xdotool mousemove $(strait_hex 50 43) click 1; settle
    mark; xdotool click 1; settle                  # its command window
    mark; xdotool mousemove 1072 777 click 1; settle
    mark; xdotool mousemove $(strait_hex 51 43) click 1; settle
    shot 21c-split-dialog
    mark; xdotool mousemove 807 575 click 1; settle
    # ---- End of split ---------------------------------------------------------------------------
    key F12                            # ends the action phase
    hold_still 2
    key F12                            # ends the turn
    key Return
    wait_still 240                     # the computer's turns, then the income window
    shot 22-income-window
    key Return                         # accepts it
    hold_still 2
    # ---- Merge, then the history with the turn's rows -------------------------------------------
    mark; xdotool mousemove $(strait_hex 50 43) click 1; settle
    mark; xdotool click 1; settle
    mark; xdotool mousemove 1048 777 click 1; settle
    mark; xdotool mousemove $(strait_hex 51 43) click 1; settle
    # The merge dialog moves members from the left troop to the right one with its ▶ button
    # (near 773,545): all five go, then 決定 merges them.
    for _ in 1 2 3 4 5; do xdotool mousemove 773 545 click 1; sleep 0.5; done
    hold_still 1
    shot 22a-merge-dialog
    mark; xdotool mousemove 807 575 click 1; settle
    mark; xdotool mousemove 80 34 click 1; settle   # the Information menu, by the mouse
    key h
    shot 22b-history-rows
    xdotool mousemove 300 160 click 3
    settle
    # ---- End of merge and history ---------------------------------------------------------------
    key alt+g s
    shot 23-surrender-question
    key n                              # not this time
    leave_game

}

# Setup dialogs, second part: environment settings, rule list, rule editing.
setup_dialog_screens() {
    open_main_screen
    key alt+f t                        # File > environment settings
    hold_still 1
    shot 30-environment-settings
    # The dialog (456 x 600) is centred over the main window's client area, its top-left corner
    # near (413, 231). Its colour button opens the custom colour dialog, which its キャンセル
    # button closes unchanged (Escape would drop the edits, so it does nothing there); a right
    # click on the settings' picture, below the battle boxes, cancels them.
    mark
    xdotool mousemove 751 765 click 1
    settle
    shot 30b-custom-colour-dialog
    mark
    xdotool mousemove 943 557 click 1
    settle
    mark
    xdotool mousemove 563 801 click 3
    settle
    key alt+f r                        # File > rule making
    hold_still 1
    shot 31-rule-list
    # The list (248 x 480) is centred likewise, its top-left corner near (517, 291): the fourth
    # slot, then its edit button; the rule setting dialog's cancel, then the close button.
    mark
    xdotool mousemove 641 397 click 1
    settle
    mark
    xdotool mousemove 633 751 click 1
    settle
    hold_still 1
    shot 32-rule-editing
    key alt+F4                         # a close request: Escape would drop the edits
    hold_still 1
    mark
    xdotool mousemove 721 751 click 1
    settle
    key alt+f x
    wait_game_end

}

# ---- Game-end notices ----------------------------------------------------------------------
# The game-end notices of real play, in a copy of the small border scenario under the rules
# without capture durability (preset 17), where blue acts first: four blue tanks round green's
# only troop, a radar vehicle, shoot until it is gone (green is annihilated: 91a); blue's infantry
# beside red's capital then walks in and occupies it (占領, its command window fixed as in the
# sections above), which takes red's capital (91b) and wins blue the game, as that capital is
# blue's only victory target (91c). The notice is the only window of 336 x 268 pixels; each is
# shot once drawn and closed by a click.
notice_window() {
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{exit !(w == 336 && h == 268)}' &&
            { echo "$id"; return 0; }
    done
    return 1
}
# Waits for a notice by the clock (each look takes a while on a loaded machine), shoots it once
# drawn and closes it by a click; fails, saying so, when none came within the seconds given.
notice_shot() {  # name, seconds
    ns_until=$(($(date +%s) + $2))
    until notice_window >/dev/null; do
        [ "$(date +%s)" -lt $ns_until ] || { echo "screens: no game-end notice for $1" >&2; return 1; }
        sleep 0.5
    done
    hold_still 1 10
    shot "$1"
    id=$(notice_window) || return 0
    at=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
    xdotool mousemove $((${at% *} + 168)) $((${at#* } + 134)) click 1
    ns_until=$(($(date +%s) + 30))
    while notice_window >/dev/null && [ "$(date +%s)" -lt $ns_until ]; do sleep 0.5; done
}
game_end_notice_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_notices.v2s/' -e 's/^rules = 0/rules = 17/' \
        -e 's/^191 6 5/191 5 2\n191 7 2\n191 6 1\n191 6 3/' -e 's/^371 2 5/371 13 6/' \
        -e '/^192 7 5/d' -e 's/^372 13 6/372 9 11/' \
        -e '/^\[country RED\]/,/^$/{/^victory/d}' \
        -e 's/^\[troops BLUE\]/[country GREEN]\nname = 翠原王国\nplayer = computer\nproduction_type = 2\nanthem = 2\nfunds = 2000\n\n[troops GREEN]\n352 6 2\n\n[labels]\n14 6 1 紅陵首都\n\n&/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_notices.v2s.txt"
    maps=$(build_map_folder "$work/screens_notices.v2s.txt" noticemaps) || return 1
    open_main_screen "NewGamePath=$maps\r\nTroopCommandFix=1\r\n[WindowInfo]\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft=1000\r\nQMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop=600\r\n"
    start_only_scenario
    key Return                         # past the briefing
    hold_still 5 70                    # the game waits for the player after its phase notices
    shot 91-notices-before
    # Each tank in turn: selected, its command window on its own hex, 攻撃, the radar vehicle.
    told=0
    for tank in "5 2" "7 2" "6 1" "6 3"; do
        hex_click $(ridge_hex $tank)
        mark; xdotool click 1; settle
        mark; xdotool mousemove 1048 624 click 1; settle
        mark; xdotool mousemove $(ridge_hex 6 2) click 1
        # Each weapon question is confirmed once it shows; the battle follows the last.
        for _ in $(seq 150); do window_shown 攻撃兵装選択 || window_shown 攻撃側 && break; sleep 0.2; done
        while window_shown 攻撃兵装選択; do
            confirm_attack_choice
            for _ in $(seq 150); do window_shown 攻撃兵装選択 || break; sleep 0.2; done
            for _ in $(seq 25); do window_shown 攻撃側 || window_shown 攻撃兵装選択 && break; sleep 0.2; done
        done
        for _ in $(seq 300); do window_shown 攻撃側 || break; sleep 0.2; done
        if notice_shot 91a-notice-annihilated 30; then told=1; break; fi
        wait_still 60
    done
    [ $told = 1 ] || echo "screens: green's radar vehicle outlived every tank's attack" >&2
    hold_still 3
    hex_click $(ridge_hex 13 6)        # the infantry
    hex_click $(ridge_hex 14 6)        # red's capital: the way
    mark; xdotool click 1; settle      # the destination, with its command window
    mark; xdotool mousemove 1048 659 click 1   # 占領
    notice_shot 91b-notice-capital-lost 120 || true
    notice_shot 91c-notice-victory 60 || true
    hold_still 3 60
    shot 91d-notices-game-over
    end_game_now
}

# ---- The troop command window's first frames --------------------------------------------------
# The small border scenario's tank (on the hex at 667,491) selected, then its own hex clicked:
# shots one after another from just before that click, while the command window opens where it
# opens by default (71a to 71h), then once the screen holds still (71i): whether a frame shows
# the window half drawn, or a panel that is not its own.
command_window_first_frames_screens() {
    open_main_screen
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario ridge_skirmish.v2s
    hold_still 5 60                    # the game waits for the player after its phase notices
    mark; xdotool mousemove 667 491 click 1; settle   # the tank, selected
    (for n in a b c d e f g h; do
        import -window root "$out/71$n-command-window-opening.png"
        echo "screens: 71$n-command-window-opening.png"
    done) &
    burst=$!
    xdotool click 1                    # its own hex: the command window opens
    wait "$burst" || true
    hold_still 2
    shot 71i-command-window-opened
    end_game_now
}
# ---- The results report of a game that ends early -----------------------------------------
# A copy of the small border scenario with the computer playing both countries and a turn limit
# of 8, which blue wins when it is reached: the report opens once turn 8 ends; its table (72),
# and its first three graphs once revealed (72a to 72c), on the turn scale of 50 turns: the
# background from turn 8 to 50 shows as it does left of the lines.
results_early_end_screens() {
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_early.v2s/' \
        -e 's/^turn_limit = .*/turn_limit = 8/' \
        -e 's/^player = user/player = computer/' \
        -e '/^name = 青州連邦/a at_turn_limit = win' \
        -e 's/^ending_shown = .*/ending_shown = 0/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_early.v2s.txt"
    maps=$(build_map_folder "$work/screens_early.v2s.txt" earlymaps) || return 1
    open_main_screen "NewGamePath=$maps\r\nSleepInterval=1\r\nSleepTime=1\r\n"
    start_only_scenario
    key Return                         # past the briefing: the computer plays eight turns
    wait_window 戦果報告 1500 || true
    hold_still 3
    wait_still 30
    shot 72-early-end-results-table
    for n in a b c; do
        key space                      # the next graph, revealed over five seconds
        hold_still 5 65
        shot "72$n-early-end-results-graph"
    done
    for pid in $(game_pids) $(our_pids explorer.exe); do kill "$pid" 2>/dev/null || true; done
    wait_game_end || true
}
# ---- A troop in production on the map ---------------------------------------------------------
# Every bundled rule set stores a production in its building; a copy of the small border
# scenario is built with the standard rules but storage off and production beside the capital
# on (a copy of the master tables whose first rule set says so), and the lane's own standard
# rule file says the same, whichever of the two the new game takes. In its production phase a
# click on the grass north-east of blue's capital, hex (2,4), opens the production dialog for that
# hex; a double click on its first row adds a production and OK orders it. The troop then
# stands on the hex, screened, with the production mark and the turns it still needs: at 32
# pixels (73a), at 48 pixels from the View menu (73b) and that part of the map close (73c).
production_on_map_screens() {
    mkdir -p "$work/master" "$work/prodmaps"
    cp "$root"/data/master/*.csv "$work/master/"
    awk -F, -v OFS=, 'NR == 1 { for (i = 1; i <= NF; i++) { if ($i == "収納") s = i; if ($i == "首都隣接ヘックスでの生産") n = i } }
        NR == 2 { $s = 0; $n = 1 } { print }' "$root/data/master/rules.csv" >"$work/master/rules.csv"
    iconv -f cp932 -t utf-8 "$game/rule/class0.rul" |
        sed -e 's/^収納=1/収納=0/' -e 's/^首都隣接ヘックスでの生産=0/首都隣接ヘックスでの生産=1/' |
        iconv -f utf-8 -t cp932 >"$work/class0.rul" && cp "$work/class0.rul" "$game/rule/class0.rul"
    sed -e 's/^file = ridge_skirmish.v2s/file = screens_produce.v2s/' \
        "$root/data/maps/ridge_skirmish.v2s.txt" >"$work/screens_produce.v2s.txt"
    "$build/wine-run.sh" "$build/tools/mapbuilder/mapbuilder.exe" "$work/master" "$work/prodmaps" \
        "$work/screens_produce.v2s.txt" >"$work/mapbuilder.log" 2>&1 || {
        echo "screens: screens_produce.v2s was not built" >&2
        cat "$work/mapbuilder.log" >&2
        return 1
    }
    maps=$(printf 'Z:%s/prodmaps/' "$work" | sed 's|/|\\\\|g')
    open_main_screen "NewGamePath=$maps\r\n"
    xdotool mousemove 100 800 click 1  # the keys to the main window
    hold_still 2
    start_scenario screens_produce.v2s "$work/prodmaps"
    hold_still 5 60                    # the game waits for the player after its phase notices
    key F12                            # ends the action phase: production
    hold_still 2
    mark; xdotool mousemove $(ridge_hex 2 4) click 1; settle   # beside the capital (1,5)
    mark
    xdotool mousemove 418 408 click --repeat 2 --delay 80 1   # the first weapon row
    settle
    shot 73-production-on-map-pending
    mark
    xdotool mousemove 889 670 click 1  # OK: the production is ordered
    settle
    xdotool mousemove 640 10
    hold_still 1
    shot 73a-troop-in-production-on-map-32
    key alt+v s                        # 小範囲表示: 48-pixel hexes
    xdotool mousemove 640 10
    hold_still 1
    shot 73b-troop-in-production-on-map-48
    shot 73c-troop-in-production-on-map-48-close 480x360+216+300
    end_game_now
}
# ---- Troop detail windows of each kind ---------------------------------------------------------
# A copy of the strait scenario whose blue anti-aircraft vehicle is a surface-to-air missile
# launcher: blue's troops in their table's order by F1 (the next own troop), each detail window
# opened by F8 and shot, then closed: a tank, an infantry fighting vehicle, infantry, a
# self-propelled gun, the missile launcher, infantry, a fighter, an attack helicopter and a
# destroyer (40d-troop-detail-1 to -9).
detail_classes_screens() {
    sed -e 's/^file = strait_crisis.v2s/file = screens_details.v2s/' -e 's/^281 52 42$/301 52 42/' \
        "$root/data/maps/strait_crisis.v2s.txt" >"$work/screens_details.v2s.txt"
    maps=$(build_map_folder "$work/screens_details.v2s.txt" detailmaps) || return 1
    open_main_screen "NewGamePath=$maps\r\n"
    start_only_scenario
    key Return                         # past the briefing
    hold_still 5 60                    # the game waits for the player after its phase notices
    for n in 1 2 3 4 5 6 7 8 9; do
        key F1                         # the next own troop into the info panel
        hold_still 1
        mark; key F8; settle           # its detail window
        shot 40d-troop-detail-$n
        key Escape
        hold_still 1
    done
    end_game_now
}

# Map window: a bundled map at each cell size, by day and by night, each with a troop's
# movement range shown after a real click on it (map_<cell>_<day|night>.png).
map_cell_screens() { "$root/tools/screens_map.sh" "$build" "$out"; }
# The editor: its windows, dialogs and lists, driven the same way (e<number>-<what>.png).
# The editor's parts in several sections, so that they run side by side like the game's.
editor_part_screens() { SCREENS_EDITOR_ONLY="$1" "$root/tools/screens_editor.sh" "$build" "$out"; }
editor_screens() { editor_part_screens base; }
editor_files_and_tables_screens() { editor_part_screens files_and_tables; }
editor_lists_screens() { editor_part_screens "lists auto_move"; }
editor_tool_window_screens() { editor_part_screens "menus_follow hex_pane carrier_cargo"; }
editor_palette_turn_screens() { editor_part_screens palette_turn; }
editor_strokes_and_game_windows_screens() { editor_part_screens "painted game_windows"; }
editor_palettes_and_views_screens() { editor_part_screens "palettes views"; }
# The editor's map window in its bench viewer: pen strokes at each cell size, the layers of a
# hex (a temporary bridge over a river, known mines, a town holding troops, labels, painted
# territories with their borders) at 16, 32 and 48 pixels, the build-count window after a pen
# stroke, and the cell popups (editor_map_*.png).
editor_map_screens() { "$root/tools/screens_editor_map.sh" "$build" "$out"; }

# The lane's sections, one after another (each a function above).
for part in $SCREENS_ONLY; do "$part"; done
echo "screens: done; $(ls "$out"/*.png | wc -l) screenshots in $out"
