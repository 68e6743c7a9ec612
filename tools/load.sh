#!/bin/sh
# Runs a command while the machine is deliberately loaded: PER_CORE busy processes for each
# core (three unless -p says otherwise) spin for as long as the command runs, and end with
# it, or after four hours at most. For checking that set-up, build and tests hold on a slow,
# loaded machine. Exits with the command's status.
# Usage: tools/load.sh [-p PER_CORE] COMMAND [ARGUMENTS...]
set -eu
per_core=3
if [ "${1:-}" = "-p" ]; then
    per_core=$2
    shift 2
fi
if [ $# = 0 ]; then
    echo "usage: tools/load.sh [-p PER_CORE] COMMAND [ARGUMENTS...]" >&2
    exit 2
fi
cores=$(nproc 2>/dev/null || echo 2)
count=$((cores * per_core))
busy=""
stop() {
    for pid in $busy; do kill "$pid" 2>/dev/null || true; done
    for pid in $busy; do wait "$pid" 2>/dev/null || true; done
    busy=""
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
i=0
while [ "$i" -lt "$count" ]; do
    timeout 14400 sh -c 'while :; do :; done' &
    busy="$busy $!"
    i=$((i + 1))
done
echo "load: $count busy processes ($per_core per core on $cores cores) while: $*"
start=$(date +%s)
status=0
"$@" || status=$?
spent=$(( $(date +%s) - start ))
echo "load: the command ended with code $status after $((spent / 60)) min $((spent % 60)) s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
exit "$status"
