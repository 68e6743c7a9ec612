# Shared by the scripts that start Wine (sourced, with wine_tools naming this folder): a virtual
# display of its own, Wine starts that are tried again with a fresh Wine server, and a log that
# keeps every word Wine said.
# On a heavily loaded machine (and 32-bit Wine through a user-mode emulator is slow) a Wine
# start can fail because its server or one of its helper processes gave up waiting: such a
# failure says nothing about the program, and a second try with a fresh server passes.

# How often one Wine step is tried (HEXFRONT_WINE_TRIES overrides it).
wine_tries=${HEXFRONT_WINE_TRIES:-3}

# wine_display_start: starts Xvfb on a display number it chooses itself (so many may start at
# once) and exports DISPLAY; wine_display_pid names it for wine_display_stop. Fails after
# about 60 seconds without a display.
wine_display_pid=""
wine_display_start() {
    wds_ready=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$wds_ready" >/dev/null 2>&1 &
    wine_display_pid=$!
    wds_tries=0
    while [ ! -s "$wds_ready" ]; do
        wds_tries=$((wds_tries + 1))
        if [ "$wds_tries" -gt 600 ] || ! kill -0 "$wine_display_pid" 2>/dev/null; then
            rm -f "$wds_ready"
            kill "$wine_display_pid" 2>/dev/null
            wine_display_pid=""
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$wds_ready")"
    export DISPLAY
    rm -f "$wds_ready"
}
wine_display_stop() {
    if [ -n "$wine_display_pid" ]; then
        kill "$wine_display_pid" 2>/dev/null
        wait "$wine_display_pid" 2>/dev/null
        wine_display_pid=""
    fi
}

# wine_server_end [SECONDS]: waits (at most SECONDS, default 120) until this prefix's Wine
# server has ended by itself, which it does once every program and service of the session has
# closed; only then is what is left killed. Ending a session by force while its services are
# still starting makes them fault (see wine_fault_note).
wine_server_end() {
    wse_limit=${1:-120}
    wineserver -w >/dev/null 2>&1 &
    wse_waiter=$!
    wse_waited=0
    while kill -0 "$wse_waiter" 2>/dev/null; do
        if [ "$wse_waited" -ge $((wse_limit * 5)) ]; then
            echo "wine: the Wine session of $WINEPREFIX did not end within $wse_limit s; ended by force" >&2
            wineserver -k >/dev/null 2>&1
            break
        fi
        sleep 0.2
        wse_waited=$((wse_waited + 1))
    done
    wait "$wse_waiter" 2>/dev/null
    wineserver -w >/dev/null 2>&1
    return 0
}

# wine_step LOG TEXT COMMAND...: runs a Wine COMMAND with all its output appended to LOG, up to
# wine_tries times (see wine_step_done below); before each further try the prefix's Wine server
# is ended and a fresh one starts with the command. Returns the last try's status; names TEXT in
# the log for each try.
wine_step() {
    ws_log=$1
    ws_text=$2
    shift 2
    ws_try=1
    while :; do
        echo "==== $ws_text (try $ws_try of $wine_tries, $(date '+%H:%M:%S'))" >>"$ws_log"
        ws_status=0
        "$@" >>"$ws_log" 2>&1 || ws_status=$?
        [ "$ws_status" = 0 ] && return 0
        echo "==== $ws_text failed with code $ws_status" >>"$ws_log"
        # On a loaded machine Wine's server kills (code 137) a program that is slow to end
        # after its work is done: with wine_step_done naming a check of that work, the step
        # counts as done when the check passes once the session has ended.
        if [ -n "${wine_step_done:-}" ]; then
            wine_server_end 300
            if "$wine_step_done" >>"$ws_log" 2>&1; then
                echo "==== $ws_text: its work is there all the same" >>"$ws_log"
                return 0
            fi
        fi
        [ "$ws_try" -ge "$wine_tries" ] && return "$ws_status"
        wineserver -k >>"$ws_log" 2>&1
        wineserver -w >>"$ws_log" 2>&1
        ws_try=$((ws_try + 1))
    done
}

# wine_prefix_copy FROM TO: a copy of a made prefix for a Wine session of its own. Wine's
# programs and libraries are shared as hard links (nothing writes into them); the registry and
# the settings files, which Wine rewrites, are copies.
wine_prefix_copy() {
    mkdir -p "$2"
    cp -al "$1/." "$2/"
    for wpc_file in "$2"/*.reg; do
        cp --remove-destination "$1/${wpc_file##*/}" "$wpc_file"
    done
    find "$2/drive_c" -iname '*.ini' -type f -exec sh -c \
        'for f; do cp "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
}

# wine_fault_note FILE: for every "Unhandled ..." report of Wine in FILE, a line that says which
# process faulted: an address above 4 GB lies in a 64-bit process, one of Wine's own helpers
# (the programs built here are 32-bit), and the Wine module at that address is named.
wine_fault_note() {
    grep -o 'Unhandled [a-z ]* at address [0-9A-Fa-f]*\( (thread [0-9a-fA-F]*)\)\?' "$1" 2>/dev/null |
        while read -r line; do
            address=${line##*at address }
            address=${address%% *}
            python3 "$wine_tools/wine_fault_module.py" "$address" 2>/dev/null |
                sed "s/^/wine: $line: /"
        done
}
