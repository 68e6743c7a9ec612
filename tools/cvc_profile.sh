#!/bin/sh
# Names the functions in the samples the harness wrote with --sample, and prints where the game
# thread spent its time: per function the samples taken in it, and the samples taken in it or in
# anything it called (callers are known only for code that keeps frame pointers: build with
# CXXFLAGS=-fno-omit-frame-pointer for whole stacks).
# Usage: tools/cvc_profile.sh HARNESS.exe SAMPLES [LINES]
set -eu
exe=$1
samples=$2
lines=${3:-40}
preferred=$(i686-w64-mingw32-objdump -p "$exe" | awk '/^ImageBase/ { print $2 }')
symbols=$(mktemp)
trap 'rm -f "$symbols"' EXIT
i686-w64-mingw32-nm -C --defined-only "$exe" | awk '$2 ~ /^[TtWw]$/' | sort > "$symbols"

awk -v pref="$preferred" -v lines="$lines" '
    function hex(s,   i, v) { v = 0; s = tolower(s); for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return v }
    # The function holding an address: the last symbol at or below it.
    function lookup(a,   lo, hi, mid, m) {
        if (a >= low && a < high) {
            lo = 1; hi = n
            while (lo < hi) { mid = int((lo + hi + 1) / 2); if (at[mid] <= a) lo = mid; else hi = mid - 1 }
            return name[lo]
        }
        a -= shift
        for (m = 1; m <= modules; m++)
            if (a >= moduleStart[m] && a < moduleEnd[m]) return "(in " moduleName[m] ")"
        return "(elsewhere)"
    }
    { sub(/\r$/, "") }
    FNR == NR { at[++n] = hex($1); $1 = ""; $2 = ""; sub(/^  /, ""); name[n] = $0; next }
    /^base/ { shift = hex(pref) - hex($2); low = at[1]; high = at[n] + 65536; next }
    /^module/ { moduleStart[++modules] = hex($2); moduleEnd[modules] = hex($2) + hex($3); moduleName[modules] = $4; next }
    {
        total += $1
        split("", seen)
        for (i = 2; i <= NF; i++) {
            back = 1; if (i == 2) back = 0
            fn = lookup(hex($i) + shift - back)
            if (i == 2) own[fn] += $1
            if (!(fn in seen)) { seen[fn] = 1; inclusive[fn] += $1 }
        }
    }
    END {
        sorter = "sort -rn | head -n " lines
        printf "%d samples\nin the function itself:\n", total
        for (fn in own) printf "%6.2f%%  %s\n", 100 * own[fn] / total, fn | sorter
        close(sorter)
        print "in the function or what it called:"
        for (fn in inclusive) printf "%6.2f%%  %s\n", 100 * inclusive[fn] / total, fn | sorter
        close(sorter)
    }
' "$symbols" "$samples"
