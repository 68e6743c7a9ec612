#!/bin/sh
# Makes a private Wine prefix for the programs and their tests (once; later calls wait
# for a running set-up and return).
set -eu
prefix="$1"
mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
# The mark names the set-up's version: a prefix made by an older set-up is brought up to
# date (every step below may run again on a made prefix).
ready="$prefix/.hexfront-ready-3"
[ -f "$ready" ] && exit 0

export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
run() {
    if [ -z "${DISPLAY:-}" ]; then xvfb-run -a "$@"; else "$@"; fi
}
log="$prefix.log"
echo "wine-prefix: creating $prefix (log: $log)"
# Wine's first start can fail on a heavily loaded machine (its server gives up waiting):
# one more try with a fresh server before giving up, and then the log says why.
if ! run wineboot -i >"$log" 2>&1; then
    wineserver -k >/dev/null 2>&1 || true
    if ! run wineboot -i >>"$log" 2>&1; then
        echo "wine-prefix: Wine could not set up $prefix; the end of $log follows" >&2
        tail -n 15 "$log" >&2
        exit 1
    fi
fi
# Wine's own fonts (Debian's fonts-wine): Marlett draws the caption buttons (without it they
# show as "0 1 r"); this Wine finds them only in the prefix's font folder.
if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
fi
# The programs ask for these Japanese fonts by name; map them to the installed IPA font.
for pair in "ＭＳ ゴシック=IPAGothic" "MS Gothic=IPAGothic" "ＭＳ Ｐゴシック=IPAPGothic" \
            "MS PGothic=IPAPGothic" "MS UI Gothic=IPAPGothic"; do
    run wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ \
        /d "${pair#*=}" /f >/dev/null 2>&1
done
# A crashing test must fail, not wait for someone to close the crash dialog.
run wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
# DirectDraw through GDI works on any X server, Xvfb included.
run wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /t REG_SZ /d gdi /f >/dev/null 2>&1
# Title bars drawn by Wine itself: the test display has no window manager to draw them, and
# a dialog's caption would show whatever lies beneath it.
run wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w
touch "$ready"
