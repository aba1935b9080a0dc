#!/usr/bin/env bash
# Whole-process: the game headless from exec through start-up and one whole day in the town (the
# driver's `wait` of 300 game seconds: morning, the night slide, the night and the forced sleep), then
# exit. Prints the median wall time of N runs and the simulated seconds per real second it gives,
# with and without the start-up (an empty script's run is subtracted).
#   bench/world_day.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
exe="$build/alleypaw"
[ -x "$exe" ] || { echo "world_day: $exe is not built" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%s\n' '{"cmd":"wait","seconds":302}' '{"cmd":"state"}' '{"cmd":"quit"}' >"$tmp/day"
printf '%s\n' '{"cmd":"frames","n":1}' '{"cmd":"quit"}' >"$tmp/none"

# Median wall seconds of running the game on script $1, `runs` times.
median_s() {
  local script=$1 i t
  for i in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$exe" --headless --store :memory: --seed 3 --script "$script" >"$tmp/out" 2>"$tmp/err" \
      || { echo "world_day: run failed: $(cat "$tmp/err")" >&2; exit 1; }
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
  done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
day=$(median_s "$tmp/day")
grep -q '"day":1' "$tmp/out" || { echo "world_day: the day did not run: $(cat "$tmp/out")" >&2; exit 1; }
none=$(median_s "$tmp/none")
awk -v d="$day" -v n="$none" 'BEGIN {
  printf "whole day, process: %.3f s (start-up alone %.3f s)\n", d, n;
  printf "simulated s per real s: %.0fx with start-up, %.0fx without\n", 302 / d, 302 / (d - n) }'
