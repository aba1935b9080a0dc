#!/usr/bin/env bash
# A run that ends by a car on day 1 through the driver (run_end.py beside this file): the ending's scroll,
# the skip, and a new run on its first morning; the ending recorded under `endings`.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the run" >&2; exit 1; }
exec python3 "$(dirname "$0")/run_end.py" "$exe" "$data"
