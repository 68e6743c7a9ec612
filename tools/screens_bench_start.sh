# Sourced by the screenshot scripts of the bench viewers (tools/screens_details.sh,
# tools/screens_map.sh), with their arguments [build folder] [screenshot folder]: sets
# `root`, `build` and `out` (tools/screens_folders.sh), and starts the script again inside a virtual
# display of its own when none is set.
. "$(dirname "$0")/screens_folders.sh"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi
