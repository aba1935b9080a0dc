#!/usr/bin/env bash
# Short runs to each kind of ending through the driver (short_runs.py beside this file): survival,
# death by a car and two characters' endings (one of a newer character), each through its cut-scene
# and scroll and on.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the runs" >&2; exit 1; }
exec python3 "$(dirname "$0")/short_runs.py" "$exe" "$data"
