#!/usr/bin/env bash
# Pipes a short session into the headless game and checks every answer.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; echo "--- answers:" >&2; cat "$out/answers" >&2 || true; exit 1; }

cat >"$out/script" <<'JSONL'
{"cmd":"state"}
{"cmd":"frames","n":30}
{"cmd":"tap","world":[2,1]}
{"cmd":"wait","seconds":2}
{"cmd":"state"}
this is not json
{"cmd":"press","widget":"noSuchUI/noSuchButton"}
{"cmd":"key","name":"E"}
{"cmd":"screenshot","path":"SHOT"}
{"cmd":"quit"}
{"cmd":"frames","n":1}
JSONL
sed -i "s|SHOT|$out/shot.png|" "$out/script"

"$exe" --headless --scene demo --data "$data" --seed 3 --store :memory: --script - <"$out/script" >"$out/answers" \
    || fail "alleypaw exited with $?"

lines=$(wc -l <"$out/answers")
[ "$lines" -eq 10 ] || fail "expected 10 answers (none after quit), got $lines"
answer() { sed -n "${1}p" "$out/answers"; }
want() { echo "$(answer "$1")" | grep -q -- "$2" || fail "answer $1 lacks $2: $(answer "$1")"; }

want 1 '"frame":0'
want 1 '"scene":0'
want 2 '"frame":30'
want 3 '"ok":true'
want 4 '"frame":150'
want 5 '"x":2'
want 5 '"facingRight":true'
want 6 '"error":"malformed JSON'
want 7 '"error":'
want 8 '"ok":true'
want 9 '"ok":true'
want 10 '"ok":true'
[ -s "$out/shot.png" ] || fail "no screenshot written"
head -c 8 "$out/shot.png" | od -An -c | grep -q 'P   N   G' || fail "screenshot is not a PNG"
echo "driver session: ok"
