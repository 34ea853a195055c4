#!/usr/bin/env bash
# Runs a command with a sound server of its own (see sound_server.sh) as
# ALSA's default device, and ends the server after it.
#   with_sound_server.sh <work dir> <command> [args...]
set -euo pipefail
source "$(dirname "$0")/sound_server.sh"
work=$1
shift
rm -rf "$work"
mkdir -p "$work"
trap stop_sound_server EXIT
start_sound_server "$work"
status=0
"$@" || status=$?
exit $status
