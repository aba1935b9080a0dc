#!/usr/bin/env bash
# The hidden story through the driver (hidden_story.py beside this file): every ending reached, the
# title's button into the garden, every character's story in turn, and the pause window back to the title.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the session" >&2; exit 1; }
exec python3 "$(dirname "$0")/hidden_story.py" "$exe" "$data"
