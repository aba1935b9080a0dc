#!/usr/bin/env bash
# The settings' session from a fresh store with the keys alone (settings_session.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exec python3 "$(dirname "$0")/settings_session.py" "$1" "$2" keys
