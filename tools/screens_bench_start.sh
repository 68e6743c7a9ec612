# Sourced by the screenshot scripts of the bench viewers (tools/screens_details.sh,
# tools/screens_map.sh), with their arguments [build folder] [screenshot folder]: sets
# `root`, `build` and `out` (made if missing), and starts the script again inside a virtual
# display of its own when none is set.
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
build=$(cd "$build" && pwd)
out=${2:-$build/screens}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi
