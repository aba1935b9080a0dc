#!/usr/bin/env bash
# The window build for real, on a virtual X server: the window opens, the driver's screenshot reads
# the window's own pixels and shows the scene. Skipped (and passing) where Xvfb is not installed: it
# is a developer tool, not something the game needs.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window under Xvfb: skipped (no Xvfb here; apt-get install xvfb to run it)"
  exit 0
fi
out=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; echo "--- answers:" >&2; cat "$out/answers" >&2 2>/dev/null || true; exit 1; }

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
  sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb gave no display number"
display=":$(head -n1 "$out/display")"

cat >"$out/script" <<JSONL
{"cmd":"frames","n":30}
{"cmd":"screenshot","path":"$out/window.png"}
{"cmd":"state"}
{"cmd":"quit"}
JSONL
env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  "$exe" --scene demo --data "$data" --store :memory: --size 640x360 --script "$out/script" >"$out/answers" \
  || fail "alleypaw exited with $?"

[ "$(wc -l <"$out/answers")" -eq 4 ] || fail "expected 4 answers"
sed -n 2p "$out/answers" | grep -q '"ok":true' || fail "screenshot failed: $(sed -n 2p "$out/answers")"
sed -n 3p "$out/answers" | grep -q '"frame":30' || fail "state: $(sed -n 3p "$out/answers")"
dims=$(dd if="$out/window.png" bs=1 skip=16 count=8 2>/dev/null | od -An -tx1 | tr -d ' \n')
[ "$dims" = "0000028000000168" ] || fail "window PNG is not 640x360: $dims"
# A blank frame packs into a few hundred bytes; the lawn and the cat into tens of kilobytes.
size=$(wc -c <"$out/window.png")
[ "$size" -gt 20000 ] || fail "window PNG looks empty ($size bytes)"
echo "window under Xvfb: ok ($size bytes of picture)"

# A store the game cannot use (here a folder in its place) still opens the window, on the error panel,
# and the run ends with status 2 once it is closed.
mkdir "$out/store-folder"
status=0
env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  "$exe" --data "$data" --store "$out/store-folder" --size 640x360 --frames 20 --screenshot "$out/panel.png" \
  2>"$out/panel.err" || status=$?
[ "$status" -eq 2 ] || fail "bad store: exit $status, expected 2"
grep -q "is a folder" "$out/panel.err" || fail "bad store: $(cat "$out/panel.err")"
[ -s "$out/panel.png" ] || fail "bad store: no window was drawn"
panel=$(wc -c <"$out/panel.png")
[ "$panel" -gt 5000 ] || fail "bad store: the panel looks empty ($panel bytes)"
echo "bad store under Xvfb: the error panel shows ($panel bytes of picture)"
