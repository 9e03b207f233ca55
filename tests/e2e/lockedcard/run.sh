#!/usr/bin/env bash
# A card whose lock switch is on, and a documents folder that cannot be written, through the
# real program (root: both are read-only mounts; elsewhere the suite is skipped). Deleting
# two checked recordings asks, then one message over the main window names both, taller
# than the question for its lines of names; the recordings stay listed. A capture cannot
# make its folder: a message over the main window names it, and playback goes on.
# Usage: run.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: read-only mounts need root"
  exit 77
fi
. "$(dirname "$0")/../road/suite.sh"

sample_card CARD
mounts=()
# lock <folder>: the folder bound onto itself read-only until the script ends.
lock() {
  mount --bind "$1" "$1" && mounts+=("$1")
  mount -o remount,bind,ro "$1"
}
unlock_all() {
  local m
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  close_work
}
trap unlock_all EXIT

start_program "$rodemir"
lock "$card"
lock "$work/documents"

# The window's WM_TRANSIENT_FOR, as a decimal id.
owner_of() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')"; }
main_id() { printf '%d' "$MAIN"; }
# box_over_main <what>: the message that came up is owned by the main window; its size in
# WW WH.
box_over_main() {
  wait_window 15 '^RODEMIR$' "$1 did not come up"
  BOX=$WIN
  [ "$(owner_of "$BOX")" = "$(main_id)" ] || fail "$1 does not belong to the main window"
  window_box "$BOX"
}

step_start
step_chooser
wait_rows 5 "the list shows the locked card's five recordings"
check_row 0
check_row 1
click $BTN_DELETE
box_over_main "the delete question"
question_height=$WH
keys_to "$BOX" Return
wait_gone 10 "$BOX" "Enter did not answer the delete question"
box_over_main "the message naming what stays"
shot undeleted
[ "$WH" -gt "$question_height" ] || fail "the message is no taller than the question: the names are not on lines of their own"
echo "ok: one message over the main window names the recordings that stay"
keys_to "$BOX" Return
wait_gone 10 "$BOX" "Enter did not close the message"
window_named '^RODEMIR$' && fail "a second message came up"
wait_rows 5 "the recordings that could not be deleted are still listed"
[ "$(find "$card" -name '*.AVI' | wc -l)" -eq 5 ] || fail "a recording went from the locked card"

dblclick $(row 2)
wait_change 20 "the recording plays" $VIDEO_AREA
click $BTN_CAPTURE
box_over_main "the message naming the capture folder"
shot capture-folder
window_named '^Save$' && fail "the save dialog opened without a folder"
keys_to "$BOX" Return
wait_gone 10 "$BOX" "Enter did not close the message"
wait_change 10 "the picture plays on after the message" $VIDEO_AREA
[ -z "$(ls -A "$work/documents")" ] || fail "something was written into the read-only documents folder"
echo "ok: a capture folder that cannot be made is named; playback goes on"
step_close
echo "ok: a locked card and a read-only documents folder, told, in $(elapsed) s"
