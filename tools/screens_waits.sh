# The screenshot scripts' screen reading and waits (sourced, never run alone): each wait ends
# when the screen shows what it waits for (a change, a window, a screen that holds still),
# never after a fixed time, so that a loaded machine, which draws late, is waited for and a
# quiet one is not. Each wait has a limit; one that reaches it says what did not come and lets
# the script go on, so that a run always ends and its log names the step that went wrong.
# Needs: $DISPLAY (the display is read from the start), $root, $out (the screenshot folder),
# and $work (a folder of the script's own, for the grabber's pipes).
# The messages begin with $waits_name (the script's name).

waits_name=${waits_name:-screens}
# Every read of the screen (shots, sums, pixels, the waits' polls) goes to one grabber process
# (tools/screen_grab.py) started here for the whole script: a program started for each read
# took most of a run's time. It reads requests from the pipe on file descriptor 5 and answers
# each with one line on descriptor 6, and ends with the script.
grab_python=""
for py in python3 /usr/bin/python3; do
    if "$py" -c 'import PIL' 2>/dev/null; then grab_python=$py; break; fi
done
[ -n "$grab_python" ] || { echo "$waits_name: no python3 with Pillow; run tools/setup.sh" >&2; exit 1; }
mkfifo "$work/grab.in" "$work/grab.out"
"$grab_python" "$root/tools/screen_grab.py" <"$work/grab.in" >"$work/grab.out" &
exec 5>"$work/grab.in" 6<"$work/grab.out"
# grab REQUEST...: asks the grabber (its requests are listed in tools/screen_grab.py); the
# answer is in $grab_reply. Fails, saying why, when the grabber could not do it.
grab() {
    { printf '%s\n' "$*" >&5 && read -r grab_reply <&6; } || grab_reply="error: the grabber has ended"
    case $grab_reply in
    error*) echo "$waits_name: $1 failed ($grab_reply, after ${last_shot:-the start})" >&2; return 1 ;;
    esac
}
# A sum of what the screen shows now (empty when the display cannot be read).
screen_sum() { grab sum && echo "$grab_reply" || true; }
# shot NAME [WxH+X+Y]: writes the screen (or that part of it) to NAME.png in the screenshot
# folder.
shot() {
    grab shot "$out/$1.png" ${2:-}
    last_shot=$1
    echo "$waits_name: $1.png"
}
# The step the script is at, for the messages: the last screenshot written.
last_shot=""
# mark before an action, settle after it: waits until the screen differs from what it showed
# at the mark, at most about 40 seconds (Wine starts slowly on a busy machine), then until it
# holds still for two seconds, at most about 30 seconds more: something that never stops moving
# (a blinking mark) is told, not waited for. (On a loaded machine the window that a click
# opens may come more than a second after the clicked button has been drawn pushed.) A bare
# Wine desktop is a window closed and the next not drawn yet: it is waited past (until a window
# shows on it or it goes), at most about 60 seconds, and then the screen again until it holds
# still.
before=""
mark() { before=$(screen_sum); }
# still_for SECONDS: the stillness that counts as "done" on this machine now. A quiet machine
# shows a dialog or ends a computer turn within a second of the last change; a loaded one pauses
# for seconds between the steps of one action, and a wait of the quiet length shoots the screen
# one step early. A second more for every busy process per core (the one-minute load average).
still_for() {
    awk -v s="$1" -v c="$(nproc 2>/dev/null || echo 1)" \
        '{ e = int($1 / c); printf "%d", s + (e > 0 ? e : 0) }' /proc/loadavg
}

settle() {
    grab changed "${before:-none}" 40 || true
    grab still "$(still_for 2)" 60 || return 0
    [ "$grab_reply" = yes ] || echo "$waits_name: the screen kept moving for 30 seconds (after ${last_shot:-the start})" >&2
    grab bare || return 0
    [ "$grab_reply" = yes ] || return 0
    grab covered 60 || return 0
    [ "$grab_reply" = yes ] || return 0
    grab still "$(still_for 2)" 60 || true
}
# hold_still SECONDS [LIMIT]: waits until the screen has not changed for the given seconds
# (what an action brings after its first change: a second redraw, a notice, a window that
# opens late), at most LIMIT seconds (by default 30 and five times the seconds). Where
# nothing moves it takes the given seconds; where something does, as long as it moves.
hold_still() {
    hs_still=$(still_for "$1")
    hs_limit=${2:-$(awk -v s="$hs_still" 'BEGIN { printf "%d", 30 + 5 * s }')}
    grab still "$hs_still" "$hs_limit" || return 0
    [ "$grab_reply" = yes ] ||
        echo "$waits_name: the screen did not hold still for $hs_still s within $hs_limit s (after ${last_shot:-the start})" >&2
}
# wait_shown SECONDS: waits until something shows on the bare desktop (a single colour), at
# most about the given number of seconds, then until the screen holds still: on a busy machine
# a program's first window comes long after its Wine desktop, which alone would end a settle.
wait_shown() {
    grab varied "$1" || true
    before=""
    settle
}
# wait_still LIMIT: waits until the screen has held still for three seconds (the computer's
# progress window moves while it thinks, a map loads), at most LIMIT seconds.
wait_still() { hold_still 3 "$1"; }
# True when a window of exactly this name is shown.
window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# wait_until SECONDS WHAT COMMAND...: waits until the command succeeds, at most about the given
# number of seconds; fails, saying that WHAT did not come, when it never did.
wait_until() {
    wu_limit=$1 wu_what=$2
    shift 2
    i=0
    while [ $i -lt $((wu_limit * 5)) ]; do
        "$@" && return 0
        sleep 0.2
        i=$((i + 1))
    done
    echo "$waits_name: no $wu_what after $wu_limit seconds (after ${last_shot:-the start})" >&2
    return 1
}
# wait_window NAME SECONDS: waits until a window of this name shows.
wait_window() { wait_until "$2" "window $1" window_shown "$1"; }
# wait_gone NAME SECONDS: waits until no window of this name shows.
window_gone() { ! window_shown "$1"; }
wait_gone() { wait_until "$2" "closing of window $1" window_gone "$1"; }
