#!/bin/sh
# Installs what a fresh Debian machine lacks to build and test Hexfront.
# Idempotent: does nothing when everything is already there.
set -eu

PACKAGES="g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev \
cmake ninja-build wine wine32 wine64 xvfb xauth fonts-ipafont-gothic locales \
googletest python3 python3-pil"

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

missing=""
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    missing="i386"
fi
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $p"
done

if [ -n "$missing" ]; then
    echo "setup: installing:$missing"
    $SUDO dpkg --add-architecture i386
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $PACKAGES
fi

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    echo "setup: generating ja_JP.UTF-8"
    if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen >/dev/null
fi

# Some virtual machines cannot run 32-bit Linux programs, which 32-bit Wine is.
# There, a recent qemu user-mode emulator runs them through binfmt_misc.
# (The emulator of older releases makes Wine start in minutes, not seconds.)
if ! /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
    QEMU=/opt/hexfront/qemu-i386
    if [ ! -x "$QEMU" ]; then
        echo "setup: fetching a user-mode emulator for 32-bit programs"
        work=$(mktemp -d)
        mkdir -p "$work/lists/partial"
        echo 'deb http://deb.debian.org/debian trixie main' > "$work/sources.list"
        apt_opts="-o Dir::Etc::sourcelist=$work/sources.list -o Dir::Etc::sourceparts=- \
-o Dir::State::Lists=$work/lists -o Debug::NoLocking=1"
        apt-get $apt_opts update -qq
        (cd "$work" && apt-get $apt_opts download qemu-user >/dev/null)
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
fi
