#!/usr/bin/env bash
# The character directory in the running game, through the driver (character_directory.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the directory" >&2; exit 1; }
exec python3 "$(dirname "$0")/character_directory.py" "$1" "$2"
