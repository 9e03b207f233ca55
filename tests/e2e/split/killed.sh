#!/usr/bin/env bash
# A program ended in the middle of a split, as the end of a session ends it: its converters
# end with it. The converter here, first on PATH, never finishes; while both run, no file
# carries an output's name.
# Usage: killed.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
. "$(dirname "$0")/../road/suite.sh"
. "$(dirname "$0")/lib.sh"

one_recording_card Event/20240131_101542_EVT_C2.AVI "$cache/SAMPLECARD/Event/20240131_101542_EVT_C2.AVI"
mkdir -p "$work/bin"
printf '#!/bin/sh\nexec sleep 600\n' >"$work/bin/ffmpeg"
chmod +x "$work/bin/ffmpeg"
export PATH="$work/bin:$PATH"

# The program's converters, one pid a line.
converters() { pgrep -P "$app" -x sleep || true; }
both_running() { [ "$(converters | wc -l)" = 2 ]; }
# No process has the pid, or only a zombie of it is left for whoever inherited it.
dead() { [ ! -e "/proc/$1" ] || [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

open_split_on_card
start_split
wait_until 15 "the split did not start both converters" both_running
running=$(converters)
echo "ok: both converters run: $(echo $running)"
outputs=$(find "$work/documents/RODEMIR" -mindepth 1 -name '[!.]*')
[ -z "$outputs" ] || fail "files carry output names while the converters run: $outputs"
echo "ok: only hidden parts are in the output folder while the converters run"

kill -TERM "$app"
wait_until 10 "SIGTERM did not end the program" bash -c "! kill -0 $app 2>/dev/null"
for converter in $running; do
  wait_until 10 "the converter $converter outlived the program" dead "$converter"
done
echo "ok: the converters ended with the program"
