#!/usr/bin/env bash
# A short run of the playtest bot (bot_short.py beside this file): two strategies over a one-day row,
# played to their endings in parallel, and the balance report they write.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to run the bot" >&2; exit 1; }
exec python3 "$(dirname "$0")/bot_short.py" "$1" "$2"
