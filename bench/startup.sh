#!/usr/bin/env bash
# Whole-process start-up: from exec to the first presented frame and exit, medians of N runs.
#   bench/startup.sh [build folder] [runs]
# Compares the game headless (no pixels), headless with an offscreen frame written to PNG, and the
# window build on SDL's dummy video driver, against a bare SDL program that opens a window and
# renderer and presents once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
exe="$build/alleypaw"
bare="$build/bench/bare_sdl_present"
[ -x "$exe" ] || { echo "startup: $exe is not built" >&2; exit 1; }
[ -x "$bare" ] || { echo "startup: $bare is not built (cmake --build $build --target bare_sdl_present)" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints the median wall time in milliseconds of running "$@" `runs` times.
median_ms() {
  local times=()
  "$@" >/dev/null 2>&1 || { echo "startup: '$*' failed" >&2; return 1; }  # warm the file cache
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=a[int((NR+1)/2)]; printf "%.1f\n", m/1000}'
}

printf '%-44s %10s\n' "start to first frame (median of $runs)" "ms"
printf '%-44s %10s\n' "bare SDL window + renderer, one present" "$(median_ms "$bare")"
printf '%-44s %10s\n' "alleypaw --headless --frames 1" "$(median_ms "$exe" --headless --frames 1)"
printf '%-44s %10s\n' "alleypaw --headless --frames 1 --screenshot" \
  "$(median_ms "$exe" --headless --frames 1 --screenshot "$tmp/s.png")"
printf '%-44s %10s\n' "alleypaw --frames 1 (window, dummy driver)" "$(median_ms "$exe" --frames 1)"
