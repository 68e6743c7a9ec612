#!/bin/sh
# Installs what a fresh Debian machine lacks to build, play and test Hexfront.
# Idempotent: does nothing when everything is already there. Prints one line per step; the
# package manager's own output goes into a log (named below), shown when a step fails.
set -eu

# fonts-wine: Wine's own fonts; without them (Marlett) the caption buttons draw as letters.
# twm: a small window manager, for the screenshot scripts' SCREENS_WM=twm runs; xfonts-base
# gives it the "fixed" font it is started with (its own default font is not installed).
# x11-utils: xwininfo, with which the screenshot scripts find a window's corner inside a Wine desktop.
PACKAGES="g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev \
cmake ninja-build wine wine32 wine64 fonts-wine xvfb xauth fonts-ipafont-gothic locales \
googletest python3 python3-pil xdotool x11-utils imagemagick twm xfonts-base"

LOG=${HEXFRONT_SETUP_LOG:-${TMPDIR:-/tmp}/hexfront-setup.log}

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
# sudo drops the environment: the non-interactive setting goes through env.
as_root() { $SUDO env DEBIAN_FRONTEND=noninteractive "$@"; }

# Runs one step with its output in the log; on failure shows the log's end and stops.
step() {
    text=$1
    shift
    echo "setup: $text"
    echo "==== $text" >>"$LOG"
    if ! "$@" >>"$LOG" 2>&1; then
        echo "setup: failed: $text (the last lines of $LOG follow)" >&2
        tail -n 30 "$LOG" >&2
        exit 1
    fi
}

missing=""
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    missing="i386"
fi
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $p"
done

if [ -n "$missing" ]; then
    : >"$LOG"
    echo "setup: installing:$missing (details in $LOG)"
    step "adding the i386 architecture" as_root dpkg --add-architecture i386
    step "reading the package lists" as_root apt-get update
    step "installing the packages" as_root apt-get install -y --no-install-recommends $PACKAGES
fi

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    step "generating the ja_JP.UTF-8 locale" as_root locale-gen
fi

# The Debian package server of this machine's own apt sources (one-line or deb822 format).
apt_server() {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        url=$(awk '($1 == "deb" || $1 == "URIs:") {
                  for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\/.*debian/) { print $i; exit } }' "$f")
        [ -n "$url" ] && { echo "$url"; return; }
    done
}

# Some virtual machines cannot run 32-bit Linux programs, which 32-bit Wine is.
# There, a recent qemu user-mode emulator runs them through binfmt_misc.
# (The emulator of older releases makes Wine start in minutes, not seconds.)
if ! /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
    QEMU=/opt/hexfront/qemu-i386
    if [ ! -x "$QEMU" ]; then
        server=$(apt_server)
        if [ -z "$server" ]; then
            echo "setup: no package server in this machine's apt sources" >&2
            exit 1
        fi
        work=$(mktemp -d)
        mkdir -p "$work/lists/partial"
        echo "deb $server trixie main" >"$work/sources.list"
        apt_opts="-o Dir::Etc::sourcelist=$work/sources.list -o Dir::Etc::sourceparts=- \
-o Dir::State::Lists=$work/lists -o Debug::NoLocking=1"
        step "reading the newer release's package list" apt-get $apt_opts update
        step "fetching a user-mode emulator for 32-bit programs" \
            sh -c "cd '$work' && apt-get $apt_opts download qemu-user"
        dpkg-deb -x "$work"/qemu-user_*.deb "$work/root"
        $SUDO mkdir -p /opt/hexfront
        $SUDO cp "$work/root/usr/bin/qemu-i386" "$QEMU"
        rm -rf "$work"
    fi
    if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
        $SUDO mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    fi
    if [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
        echo -1 | $SUDO tee /proc/sys/fs/binfmt_misc/qemu-i386 >/dev/null
    fi
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$QEMU"':F' \
        | $SUDO tee /proc/sys/fs/binfmt_misc/register >/dev/null
    /lib/ld-linux.so.2 --version >/dev/null 2>&1 || { echo "setup: cannot run 32-bit programs" >&2; exit 1; }
    echo "setup: 32-bit programs run through $QEMU"
fi
