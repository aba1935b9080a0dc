#!/usr/bin/env bash
# Whole-process start-up: from exec to the first presented frame and exit, medians of N runs.
#   bench/startup.sh [build folder] [runs]
# Compares the game headless (no pixels), headless with an offscreen frame written to PNG, and the
# window build, against a bare SDL program that opens a window and renderer and presents once.
# The window runs use SDL's dummy video driver unless DISPLAY is set (an X server or Xvfb), in which
# case the bare program and the game both open a real window there.
# The game runs its small demo scene, so this measures the runtime; the game's own start-up (tables,
# texts, key derivation) has its own figures.
# Uses hyperfine when it is installed (no shell in between, warm-up runs), else timed repeated runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
exe="$build/alleypaw"
bare="$build/bench/bare_sdl_present"
[ -x "$exe" ] || { echo "startup: $exe is not built" >&2; exit 1; }
[ -x "$bare" ] || { echo "startup: $bare is not built (cmake --build $build --target bare_sdl_present)" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ -z "${DISPLAY:-}" ]; then export SDL_VIDEODRIVER=dummy; fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints the median wall time in milliseconds of running "$@" `runs` times.
median_ms() {
  "$@" >/dev/null 2>&1 || { echo "startup: '$*' failed" >&2; return 1; }
  if command -v hyperfine >/dev/null 2>&1; then
    local cmd
    cmd=$(printf '%q ' "$@")
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$tmp/h.json" "$cmd" >/dev/null 2>&1
    python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"]*1000))' "$tmp/h.json"
    return
  fi
  local times=()
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=a[int((NR+1)/2)]; printf "%.1f\n", m/1000}'
}

tool="repeated runs"
command -v hyperfine >/dev/null 2>&1 && tool="hyperfine"
video=${SDL_VIDEODRIVER:-"X11 at $DISPLAY"}
printf '%-52s %10s\n' "start to first frame, median of $runs ($tool; video: $video)" "ms"
base=$(median_ms "$bare")
printf '%-52s %10s\n' "bare SDL window + renderer, one present" "$base"
row() {
  local label=$1; shift
  local ms
  ms=$(median_ms "$@")
  printf '%-52s %10s %6sx\n' "$label" "$ms" "$(awk -v a="$ms" -v b="$base" 'BEGIN {printf "%.2f", a / b}')"
}
# Loading the libraries alone, then the executable too: what the game adds is the difference.
empty="$build/bench/empty_with_game_libs"
[ -x "$empty" ] && row "empty main() linked like alleypaw" "$empty"
row "alleypaw --help (loading, no frame)" "$exe" --help
row "alleypaw --headless --frames 1" "$exe" --headless --scene demo --store :memory: --frames 1
row "alleypaw --headless --frames 1 --screenshot (offscreen)" \
  "$exe" --headless --scene demo --store :memory: --frames 1 --screenshot "$tmp/s.png"
row "alleypaw --frames 1 (window, SDL_AUDIODRIVER=$SDL_AUDIODRIVER)" "$exe" --scene demo --store :memory: --frames 1
# The bare program opens no sound device; SDL's dummy one also sleeps a whole buffer when it closes.
row "alleypaw --frames 1 (window, no sound device)" env SDL_AUDIODRIVER=none "$exe" --scene demo --store :memory: --frames 1
