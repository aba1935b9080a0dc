#!/usr/bin/env bash
# The game's own start-up (the default scene): complete data reaches the game scene; a copy of the data
# with one text or content file broken stops with status 2 and a message naming that file, headless and
# through the driver alike, and never waits on.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf '%s\n' '{"cmd":"frames","n":30}' '{"cmd":"state"}' \
    '{"cmd":"press","widget":"homeTitleUI/startGameButton"}' '{"cmd":"frames","n":5}' \
    '{"cmd":"press","widget":"selectControlUI/touchButton"}' '{"cmd":"wait","seconds":1.5}' \
    '{"cmd":"press","widget":"cutSceneDialougeSkipUI/skipButton"}' '{"cmd":"wait","seconds":2}' '{"cmd":"state"}' \
    '{"cmd":"quit"}' >"$out/script"
"$exe" --headless --data "$data" --store :memory: --script "$out/script" >"$out/answers" 2>"$out/err" \
    || fail "complete data: exit $?: $(cat "$out/err")"
state=$(sed -n 2p "$out/answers")
echo "$state" | grep -q '"scene":1' || fail "complete data did not reach the game scene: $state"
echo "$state" | grep -q '"store":\["INT_LANGUAGE"\]' || fail "no store member: $state"
# Every launch begins on the title, with its music, the town behind it and no day started.
echo "$state" | grep -q '"homeTitleUI":{' || fail "no title screen: $state"
echo "$state" | grep -q '"sound":{"bgm":"bgm_title","sfx":\[\]}' || fail "no title music: $state"
echo "$state" | grep -q '"world":{"day":0,' || fail "a day started before the title's start: $state"
for n in 3 5 7; do
    sed -n ${n}p "$out/answers" | grep -q '"ok":true' || fail "press $n: $(sed -n ${n}p "$out/answers")"
done
# Start, the control choice and the intro lead to the first day in the town, with its dry-day music and
# the day counter.
state=$(sed -n 9p "$out/answers")
echo "$state" | grep -q '"sound":{"bgm":"bgm_day",' || fail "no day music: $state"
echo "$state" | grep -q '"world":{"day":1,' || fail "the first day has not started: $state"
echo "$state" | grep -q '"dayText":{"text":"D-9"}' || fail "no day counter: $state"

# Each case: a name, the file that is broken (also what the message must name), and how it is broken.
broken_run() {
    local name=$1 file=$2
    shift 2
    rm -rf "$out/data"
    cp -r "$data" "$out/data"
    "$@"
    set +e
    timeout 20 "$exe" --headless --data "$out/data" --store :memory: 2>"$out/err"
    local rc=$?
    set -e
    [ $rc -eq 2 ] || fail "$name: exit $rc, expected 2: $(cat "$out/err")"
    grep -q "$file" "$out/err" || fail "$name: message does not name $file: $(cat "$out/err")"
}
broken_run "missing text file" en.json rm "$out/data/en.json"
broken_run "text file not JSON" en.json sh -c "printf '{\"items\": [' >'$out/data/en.json'"
broken_run "table not Base64" npc sh -c "printf '%%%%%%' >'$out/data/npc'"
broken_run "table not enciphered" quest sh -c "printf 'bm90IGpzb24=' >'$out/data/quest'"
broken_run "missing table" hiddenstorynpc rm "$out/data/hiddenstorynpc"
broken_run "missing cipher settings" cipher.json rm "$out/data/cipher.json"

# The driver stops at the failure too, and the run ends with 2.
cp -r "$data" "$out/data2"
rm "$out/data2/item"
set +e
printf '%s\n' '{"cmd":"frames","n":600}' '{"cmd":"state"}' \
    | timeout 20 "$exe" --headless --data "$out/data2" --store :memory: --script - >"$out/answers" 2>"$out/err"
rc=$?
"$exe" --headless --data "$data" --store :memory: --cipher-config "$out/nowhere.json" 2>"$out/err2"
rc2=$?
set -e
[ $rc -eq 2 ] && grep -q "item" "$out/err" || fail "driver run with a missing table: exit $rc, $(cat "$out/err")"
[ $rc2 -eq 2 ] && grep -q "nowhere.json" "$out/err2" || fail "missing --cipher-config file: exit $rc2, $(cat "$out/err2")"
# A damaged store is kept aside under a name that says so, and the game starts afresh and says where.
head -c 6000 /dev/urandom >"$out/damaged.db"
"$exe" --headless --data "$data" --store "$out/damaged.db" --frames 5 2>"$out/err3" \
  || fail "damaged store: exit $?, $(cat "$out/err3")"
aside=$(ls "$out"/damaged.db.damaged-* 2>/dev/null | head -n1)
[ -n "$aside" ] && [ "$(wc -c <"$aside")" -eq 6000 ] || fail "damaged store: not kept aside ($(ls "$out"))"
grep -qF "$aside" "$out/err3" || fail "damaged store: the player is not told where ($(cat "$out/err3"))"
echo "start-up: ok"
