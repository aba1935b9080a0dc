#!/usr/bin/env bash
# The driver's language command: Japanese answers to "ja" (its ISO 639 code) and to "jp" (the name of
# its text file) alike, an unknown code names the ones there are, and the README's command table lists
# every command the driver knows.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

pause_title() {
    # The title's start, the control choice and the intro's skip, then the day's pause button.
    printf '%s\n' '{"cmd":"frames","n":30}' "{\"cmd\":\"language\",\"code\":\"$1\"}" '{"cmd":"wait","seconds":4}' \
        '{"cmd":"press","widget":"homeTitleUI/startGameButton"}' '{"cmd":"frames","n":5}' \
        '{"cmd":"press","widget":"selectControlUI/touchButton"}' '{"cmd":"wait","seconds":1.5}' \
        '{"cmd":"press","widget":"cutSceneDialougeSkipUI/skipButton"}' '{"cmd":"wait","seconds":4}' \
        '{"cmd":"press","widget":"gameUI/pauseButton"}' '{"cmd":"frames","n":5}' '{"cmd":"state"}' \
        | "$exe" --headless --data "$data" --store :memory: --script - >"$out/answers" 2>"$out/err" \
        || fail "language $1: exit $?: $(cat "$out/err")"
    grep -q '"ok":true' <(sed -n 2p "$out/answers") || fail "language $1: $(sed -n 2p "$out/answers")"
    tail -1 "$out/answers" | grep -o '"titleText":{"text":"[^"]*"}'
}
[ "$(pause_title ja)" = '"titleText":{"text":"一時停止"}' ] || fail "ja: $(pause_title ja)"
[ "$(pause_title jp)" = '"titleText":{"text":"一時停止"}' ] || fail "jp: $(pause_title jp)"

answer=$(echo '{"cmd":"language","code":"xx"}' | "$exe" --headless --data "$data" --store :memory: --script -)
echo "$answer" | grep -q 'ja (or jp)' || fail "unknown code: $answer"

# Every command the driver lists in its unknown-command answer has a row in the README's table.
known=$(echo '{"cmd":"fly"}' | "$exe" --headless --data "$data" --store :memory: --script - \
    | sed -n 's/.*(known: \([^)]*\)).*/\1/p' | tr -d ' ' | tr ',' ' ')
[ -n "$known" ] || fail "no command list in the unknown-command answer"
for c in $known; do
    grep -q "^| \`{\"cmd\":\"$c\"" "$readme" || fail "README's command table has no row for $c"
done
grep -qi "quit" <(sed -n '/^## Playing/,/^## Running headless/p' "$readme") || fail "README's Playing does not say how to quit"
echo "driver language: ok"
