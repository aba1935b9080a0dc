#!/usr/bin/env bash
# The cat walks up to every supplier and the first day's characters and save point in the running
# game, through the driver (reach_everything.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the walks" >&2; exit 1; }
exec python3 "$(dirname "$0")/reach_everything.py" "$1" "$2"
