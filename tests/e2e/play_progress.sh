#!/usr/bin/env bash
# ./play shows how far the build has got rather than minutes of silence, and still says when it fails.
# It runs against a stand-in cmake (and a do-nothing deps step), so it needs no second real build.
# Arguments: the alleypaw executable, the data folder (unused).
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$out/root/scripts" "$out/bin"
cp "$src/play" "$out/root/play"
printf '#!/bin/sh\nexit 0\n' >"$out/root/scripts/deps"
cat >"$out/bin/cmake" <<'STUB'
#!/usr/bin/env bash
# Configures silently; builds with make-like progress lines and leaves a stand-in game behind.
[ "$1" = "--build" ] || exit 0
build=$2
for p in 3 8 15 27 41 55 62 78 90 99; do echo "[ $p%] Building CXX object src/thing$p.cpp.o"; done
[ -n "${STUB_FAIL:-}" ] && { echo "thing.cpp:1: error: no" >&2; exit 2; }
echo "[100%] Built target alleypaw"
printf '#!/bin/sh\necho "game ran: $*"\n' >"$build/alleypaw"
chmod +x "$build/alleypaw"
STUB
chmod +x "$out/root/scripts/deps" "$out/bin/cmake"
mkdir -p "$out/root/build"

PATH="$out/bin:$PATH" bash "$out/root/play" --headless --frames 1 >"$out/first" 2>&1 || fail "first build: $(cat "$out/first")"
grep -q "^play: building the game into" "$out/first" || fail "no word of the first build: $(cat "$out/first")"
for p in 3 15 27 41 55 62 78 90 100; do
    grep -q "^play: building $p%" "$out/first" || fail "no $p% line: $(cat "$out/first")"
done
grep -q "^game ran: --headless --frames 1" "$out/first" || fail "the game did not run: $(cat "$out/first")"

PATH="$out/bin:$PATH" bash "$out/root/play" --headless >"$out/again" 2>&1 || fail "second run: $(cat "$out/again")"
grep -q "first build" "$out/again" && fail "a built game is announced as a first build: $(cat "$out/again")"

rm "$out/root/build/alleypaw"
set +e
STUB_FAIL=1 PATH="$out/bin:$PATH" bash "$out/root/play" --headless >"$out/failed" 2>&1
rc=$?
set -e
[ $rc -eq 1 ] || fail "a failed build exits $rc: $(cat "$out/failed")"
grep -q "error: no" "$out/failed" && grep -q "play: the build failed" "$out/failed" \
    || fail "a failed build does not say so: $(cat "$out/failed")"
echo "play progress: ok"
