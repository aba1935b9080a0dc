#!/usr/bin/env bash
# A conversation with a character in the running game, through the driver (talk_to_character.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the talk" >&2; exit 1; }
exec python3 "$(dirname "$0")/talk_to_character.py" "$1" "$2"
