#!/usr/bin/env bash
# The town's characters and the save point's upgrade played through the driver
# (characters_and_upgrades.py beside this file), once in English and once in Korean: a talk, a favour,
# a loved present from a supplier, a hated present, a quest completed, a save-point stage paid and the
# morning after at the next stage with the higher maxima. Screenshots of every dialogue window in both
# languages go to $ALLEYPAW_SHOTS, or to characters_and_upgrades_shots in the working folder (under
# CTest: <build>/tests).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the session" >&2; exit 1; }
exec python3 "$(dirname "$0")/characters_and_upgrades.py" "$1" "$2" \
    "${ALLEYPAW_SHOTS:-$PWD/characters_and_upgrades_shots}"
