#!/usr/bin/env bash
# The cloud copy end to end (cloud_copy.py beside this file): a run with an ending and a day played,
# uploaded to a WebDAV server of the test's own on the loopback, the store wiped, the copy downloaded
# and the run continued as it was; then a damaged copy on the server refused with nothing lost.
# Arguments: the alleypaw executable, the data folder.
set -euo pipefail
exe=$1
data=$2
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to play the run" >&2; exit 1; }
exec python3 "$(dirname "$0")/cloud_copy.py" "$exe" "$data"
