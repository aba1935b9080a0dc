#!/usr/bin/env bash
# A day in the town played through the driver (day_in_town.py beside this file): food from a supplier,
# eating, a car, nightfall on time, sleep at the save point, the sleep screen's count, and the next
# morning's D-8 with the vitals the cat slept with; then on to the first rainy day.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the day" >&2; exit 1; }
exec python3 "$(dirname "$0")/day_in_town.py" "$exe" "$data"
