#!/usr/bin/env bash
# --frames and --screenshot without a script, and the start-up errors that must name what is wrong.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$exe" --headless --data "$data" --store :memory: --frames 120 --size 640x360 --screenshot "$out/shot.png" \
    || fail "headless run exited with $?"
[ -s "$out/shot.png" ] || fail "no screenshot"
# PNG signature, then the IHDR width and height (big-endian) of 640x360.
sig=$(head -c 8 "$out/shot.png" | od -An -tx1 | tr -d ' \n')
[ "$sig" = "89504e470d0a1a0a" ] || fail "not a PNG: $sig"
dims=$(dd if="$out/shot.png" bs=1 skip=16 count=8 2>/dev/null | od -An -tx1 | tr -d ' \n')
[ "$dims" = "0000028000000168" ] || fail "PNG is not 640x360: $dims"

set +e
"$exe" --headless --data "$out/no-such-folder" --store :memory: --frames 1 2>"$out/err1"; rc1=$?
"$exe" --headless --data "$data" --store :memory: --script "$out/no-such-script.jsonl" 2>"$out/err2"; rc2=$?
"$exe" --headless --data "$data" --store :memory: --scene nowhere 2>"$out/err3"; rc3=$?
mkdir "$out/store-folder"
"$exe" --headless --data "$data" --store "$out/store-folder" --frames 1 2>"$out/err4"; rc4=$?
set -e
[ $rc1 -eq 2 ] && grep -q "no-such-folder" "$out/err1" || fail "missing data folder: rc $rc1, $(cat "$out/err1")"
[ $rc2 -eq 2 ] && grep -q "no-such-script.jsonl" "$out/err2" || fail "missing script: rc $rc2, $(cat "$out/err2")"
[ $rc3 -eq 2 ] && grep -q "nowhere" "$out/err3" || fail "unknown scene: rc $rc3, $(cat "$out/err3")"
[ $rc4 -eq 2 ] && grep -q "store-folder" "$out/err4" || fail "unusable store: rc $rc4, $(cat "$out/err4")"
echo "frames and screenshot: ok"
