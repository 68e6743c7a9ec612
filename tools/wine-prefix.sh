#!/bin/sh
# Makes a private Wine prefix for the programs and their tests (once; later calls wait
# for a running set-up and return).
# Every Wine start is tried again with a fresh Wine server when it fails (a loaded machine
# makes Wine's first starts give up waiting), all of Wine's output goes to <prefix>.log, and
# the ready mark is written only once the settings are read back from the made registry. A
# failure names the step that failed and shows the log's end.
set -eu
prefix="$1"
wine_tools=$(cd "$(dirname "$0")" && pwd)
. "$wine_tools/wine-common.sh"
mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
# The mark names the set-up's version: a prefix made by an older set-up is brought up to
# date (every step below may run again on a made prefix).
ready="$prefix/.hexfront-ready-4"
[ -f "$ready" ] && exit 0

export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
log="$prefix.log"
: >"$log"
echo "wine-prefix: making the Wine prefix $prefix, once (3 to 7 minutes; log: $log)"

failed() {
    echo "wine-prefix: $1 failed for $prefix; the end of $log follows" >&2
    tail -n 25 "$log" >&2
    wine_display_stop
    exit 1
}
trap 'wine_display_stop' EXIT
# Always in a virtual display of its own: Wine shows boxes while it makes a prefix
# ("設定を更新しています"), which have no place on the user's desktop.
wine_display_start || failed "starting a virtual display (Xvfb)"

made() {
    [ -f "$prefix/system.reg" ] && [ -f "$prefix/user.reg" ] && [ -d "$prefix/drive_c/windows/system32" ] &&
        [ -f "$prefix/.update-timestamp" ]
}
wine_step_done=made wine_step "$log" "wineboot -i: making the prefix" wineboot -i ||
    failed "making the prefix (wineboot -i)"
wine_server_end 300
made || failed "making the prefix (wineboot -i left no registry or system folder)"

# Wine's own fonts (Debian's fonts-wine): Marlett draws the caption buttons (without it they
# show as "0 1 r"); this Wine finds them only in the prefix's font folder.
if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
fi

# The settings, in one registry file imported by one Wine start:
# - the Japanese fonts the programs ask for by name, mapped to the installed IPA fonts;
# - no crash dialog: a crashing test must fail, not wait for someone to close the dialog;
# - DirectDraw through GDI, which works on any X server, Xvfb included;
# - title bars drawn by Wine itself: the test display has no window manager to draw them, and
#   a dialog's caption would show whatever lies beneath it.
settings="$prefix/drive_c/hexfront-settings.reg"
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    printf '"ＭＳ ゴシック"="IPAGothic"\r\n"MS Gothic"="IPAGothic"\r\n'
    printf '"ＭＳ Ｐゴシック"="IPAPGothic"\r\n"MS PGothic"="IPAPGothic"\r\n"MS UI Gothic"="IPAPGothic"\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Direct3D]\r\n"renderer"="gdi"\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Decorated"="N"\r\n'
} | iconv -f UTF-8 -t UTF-16LE | { printf '\377\376'; cat; } >"$settings"
settings_there() { python3 "$wine_tools/wine_prefix_check.py" "$prefix/user.reg"; }
wine_step_done=settings_there wine_step "$log" "reg import: the settings" wine reg import "C:\\hexfront-settings.reg" ||
    failed "writing the settings into the registry (reg import)"
# The server writes the registry to its files when it ends.
wine_server_end 300
rm -f "$settings"

# Read back from the registry file: each setting there, or the prefix is not ready.
python3 "$wine_tools/wine_prefix_check.py" "$prefix/user.reg" >>"$log" 2>&1 ||
    failed "reading the settings back from $prefix/user.reg"
touch "$ready"
echo "wine-prefix: ready" >>"$log"
