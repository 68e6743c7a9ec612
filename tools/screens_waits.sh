# The screenshot scripts' waits (sourced, never run alone): each ends when the screen shows what
# it waits for (a change, a window, a screen that holds still), never after a fixed time, so
# that a loaded machine, which draws late, is waited for and a quiet one is not. Each wait has
# a limit; one that reaches it says what did not come and lets the script go on, so that a run
# always ends and its log names the step that went wrong.
# Needs: $DISPLAY, and $work (a folder of the script's own) for the screen's picture.
# The messages begin with $waits_name (the script's name).

waits_name=${waits_name:-screens}
# A sum of what the screen shows now (empty when the display cannot be read).
screen_sum() { { import -window root "$work/now.png" 2>/dev/null && md5sum <"$work/now.png"; } || true; }
# The step the script is at, for the messages: the last screenshot written.
last_shot=""
# mark before an action, settle after it: waits until the screen differs from what it showed
# at the mark, at most about 40 seconds (Wine starts slowly on a busy machine), then until it
# holds still for a second, at most about 30 seconds more: something that never stops moving
# (a blinking mark) is told, not waited for.
before=""
mark() { before=$(screen_sum); }
settle() {
    i=0
    while [ "$(screen_sum)" = "$before" ] && [ $i -lt 200 ]; do sleep 0.2; i=$((i + 1)); done
    last="" i=0
    now=$(screen_sum)
    while [ "$now" != "$last" ] && [ $i -lt 30 ]; do last=$now; sleep 1; now=$(screen_sum); i=$((i + 1)); done
    [ "$now" = "$last" ] || echo "$waits_name: the screen kept moving for 30 seconds (after ${last_shot:-the start})" >&2
}
# hold_still SECONDS [LIMIT]: waits until the screen has not changed for the given seconds
# (what an action brings after its first change: a second redraw, a notice, a window that
# opens late), at most LIMIT seconds (by default 30 and five times the seconds). Where
# nothing moves it takes the given seconds; where something does, as long as it moves.
hold_still() {
    hs_span=$1
    hs_limit=${2:-$(awk -v s="$1" 'BEGIN { printf "%d", 30 + 5 * s }')}
    hs_started=$(date +%s.%N)
    hs_last=$(screen_sum)
    hs_since=$hs_started
    while :; do
        sleep 0.25
        hs_now=$(screen_sum)
        hs_at=$(date +%s.%N)
        if [ "$hs_now" != "$hs_last" ]; then
            hs_last=$hs_now
            hs_since=$hs_at
        elif awk -v a="$hs_at" -v b="$hs_since" -v s="$hs_span" 'BEGIN { exit !(a - b >= s) }'; then
            return 0
        fi
        if awk -v a="$hs_at" -v b="$hs_started" -v l="$hs_limit" 'BEGIN { exit !(a - b >= l) }'; then
            echo "$waits_name: the screen did not hold still for $hs_span s within $hs_limit s (after ${last_shot:-the start})" >&2
            return 0
        fi
    done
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
