#!/usr/bin/env bash
# The title's session from a fresh store (title_session.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exec python3 "$(dirname "$0")/title_session.py" "$1" "$2"
