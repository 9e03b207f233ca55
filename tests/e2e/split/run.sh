#!/usr/bin/env bash
# A split that fails, as a driver meets it: a card whose only recording has one camera but
# a two-camera name (a rear camera unplugged). Both cameras ticked and Start: the converter
# fails for both, the dialog stops and says so in a message of its own, and can be closed;
# the files an earlier split left in the output folder stay as they were, and nothing else
# is there.
# Usage: run.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
. "$(dirname "$0")/../road/suite.sh"
. "$(dirname "$0")/lib.sh"

recording="$cache/SAMPLECARD/Parking/20240131_220010_MOT_C1.AVI"
one_recording_card Parking/20240131_220010_MOT_C2.AVI "$recording"
out="$work/documents/RODEMIR"
mkdir -p "$out"
for camera in Front Rear; do cp "$recording" "$out/20240131_220010_MOT_C2_$camera.avi"; done
earlier=$(cd "$out" && ls -A | xargs md5sum)

open_split_on_card
start_split
split_told "the failed split"
[ "$(cd "$out" && ls -A | xargs md5sum)" = "$earlier" ] ||
  fail "the failed split changed the output folder: $(ls -lA "$out")"
echo "ok: the earlier outputs are as they were, nothing else is left"
step_close
echo "ok: a failed split, told and closed, in $(elapsed) s"
