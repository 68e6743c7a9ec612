# Shared by the set-up, build, play and test scripts (sourced): one line per step on the
# terminal, each step's own output in a log file that is named, and its end shown on failure.

# logged NAME LOG COMMAND...: runs COMMAND with its output appended to LOG; on failure shows
# the log's last lines and ends the script.
logged() {
    logged_name=$1
    logged_log=$2
    shift 2
    if ! "$@" >>"$logged_log" 2>&1; then
        echo "$logged_name: failed (the last lines of $logged_log follow)" >&2
        tail -n 40 "$logged_log" >&2
        exit 1
    fi
}

# configure_build NAME ROOT BUILD [cmake options]: makes the build folder's Ninja files once.
configure_build() {
    cb_name=$1
    cb_root=$2
    cb_build=$3
    shift 3
    mkdir -p "$cb_build"
    if [ ! -f "$cb_build/build.ninja" ]; then
        echo "$cb_name: configuring $cb_build (log: $cb_build/configure.log)"
        : >"$cb_build/configure.log"
        # A compiler cache, where the machine has one, makes a second checkout's build (a
        # clean clone, a worktree) mostly a matter of linking.
        cb_cache=""
        if command -v ccache >/dev/null 2>&1; then
            cb_cache="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
        fi
        logged "$cb_name" "$cb_build/configure.log" cmake -S "$cb_root" -B "$cb_build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$cb_root/cmake/mingw-i686.cmake" $cb_cache "$@"
    fi
}

# wine_prefix ROOT BUILD: makes the build's private Wine prefix (BUILD/wineprefix) unless it is
# there, as a step of its own with its line on the terminal: the build would otherwise make it
# on its first Wine start, silently inside the build's log.
wine_prefix() {
    "$1/tools/wine-prefix.sh" "$2/wineprefix"
}
