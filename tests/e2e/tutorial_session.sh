#!/usr/bin/env bash
# The guided tutorial's first day and the help book, from a fresh store (tutorial_session.py).
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exec python3 "$(dirname "$0")/tutorial_session.py" "$1" "$2"
