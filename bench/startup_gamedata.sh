#!/usr/bin/env bash
# Whole-process start-up of the game itself: from exec until the content tables are ready and the game
# scene's loader has run, then exit (a headless run with nothing else to do stops there), against the
# bare SDL program's start to first present under the same video driver. Medians of N runs; then the
# in-process split of GameData's loading from bench_startup.
#   bench/startup_gamedata.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-31}
exe="$build/alleypaw"
bare="$build/bench/bare_sdl_present"
split="$build/bench/bench_startup"
for f in "$exe" "$bare" "$split"; do
  [ -x "$f" ] || { echo "startup_gamedata: $f is not built" >&2; exit 1; }
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$exe" --headless --store :memory: 2>"$tmp/err" || { echo "startup_gamedata: the game does not start: $(cat "$tmp/err")" >&2; exit 1; }

median_ms() {
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$tmp/h.json" "$(printf '%q ' "$@")" >/dev/null 2>&1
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

base=$(median_ms "$bare")
game=$(median_ms "$exe" --headless --store :memory:)
printf '%-60s %8s\n' "median of $runs runs (video: $SDL_VIDEODRIVER)" "ms"
printf '%-60s %8s\n' "bare SDL window + renderer, one present" "$base"
printf '%-60s %8s %6sx\n' "alleypaw --headless: start to tables ready and game scene" "$game" \
  "$(awk -v a="$game" -v b="$base" 'BEGIN {printf "%.2f", a / b}')"
echo
echo "in process, GameData creation to IsReady (ms per stage):"
"$split" --benchmark_filter=BM_GameDataToReady 2>/dev/null | grep -E 'median|Benchmark'
