# Sourced by every screenshot script with its arguments [build folder] [screenshot folder]:
# sets `root`, `build` and `out` as absolute paths, the screenshot folder made if missing.
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
build=$(cd "$build" && pwd)
out=${2:-$build/screens}
mkdir -p "$out"
out=$(cd "$out" && pwd)
