#!/usr/bin/env bash
# A worn card, as a driver meets it: the card is shown through a file system whose reads of
# the first recording fail in its middle, as a bad sector's do, and it holds a file that is
# no recording. The first plays up to the bad place, stops there with its picture and time on
# screen, and a message of the main window says it could not be read to its end; no other
# recording opens. Seeking and playing again work. A double-click on the file that is no
# recording says it cannot be played, and nothing of the recording before stays shown.
# Mounting the file system needs root; elsewhere the suite is skipped (exit 77).
# Usage: run.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ] || [ ! -w /dev/fuse ] || ! /usr/bin/python3 -c 'import fusepy' 2>/dev/null; then
  echo "skipped: needs root, /dev/fuse and python3-fusepy"
  exit 77
fi
. "$here/../road/suite.sh"

worn=20240131_101500_NOR_C2.AVI
source="$work/source"
mnt="$work/drives/SAMPLECARD"
mkdir -p "$mnt"
cp -r "$cache/SAMPLECARD" "$source"
head -c 4096 /dev/urandom >"$source/Driving/20240131_101700_NOR_C2.AVI"
middle=$(($(stat -c %s "$source/Driving/$worn") / 2))
/usr/bin/python3 "$here/../../support/failing_reads_fs.py" "$source" "$mnt" "Driving/$worn" "$middle" 8192 \
  >"$work/fs.txt" 2>&1 &
pids+=($!)
# The mount goes before the scratch folder does, even when the program still holds a file.
trap 'umount "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true; close_work' EXIT
wait_until 10 "the failing file system did not mount: $(cat "$work/fs.txt")" mountpoint -q "$mnt"
echo "ok: the card is shown through a file system that fails reads of $worn at byte $middle"

start_program "$rodemir"

# The window's WM_TRANSIENT_FOR, as a decimal id.
owner_of() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')"; }
# Pixels of the list's playing colour (amber text) in a row's name.
amber_in_row() {
  grab amber "$ROW_X" $(($(row_y "$1") - 8)) 120 16
  convert "$work/amber.png" -fill black -fuzz 12% +opaque '#efb71a' -fill white -opaque '#efb71a' \
    -format '%[fx:int(mean*w*h)]' info:
}
no_amber_in_row() { [ "$(amber_in_row "$1")" -eq 0 ]; }
# a_message <what>: a message box of the main window comes up, in $box.
a_message() {
  wait_window 40 '^RODEMIR$' "$1"
  box=$WIN
  [ "$(owner_of "$box")" = "$MAIN" ] || fail "the message does not belong to the main window"
}

step_start
step_chooser
wait_rows 6 "the list shows the card's recordings and the file that is none"
IDLE_NAME=$(region_sum $NAME_LABEL)
IDLE_ELAPSED=$(region_sum $ELAPSED_LABEL)
IDLE_SPEED=$(region_sum "$SPEED_X" "$SPEED_Y" 30 15)

dblclick $(row 0)
wait_change 20 "the worn recording plays" $VIDEO_AREA
[ "$(amber_in_row 0)" -gt 0 ] || fail "the playing row is not drawn in the playing colour"
playing_name=$(region_sum $NAME_LABEL)

# Where the reads fail, about half way: a message, and the recording stands where it stopped.
a_message "no message said the recording could not be read to its end"
shot read-failed
echo "ok: a message of the main window says the recording could not be read to its end"
stopped_at=$(region_sum $ELAPSED_LABEL)
[ "$stopped_at" != "$IDLE_ELAPSED" ] || fail "the time went back to the start"
wait_until 5 "the picture did not hold while the message is up" region_same_for 1 $VIDEO_AREA
same_sum "$playing_name" $NAME_LABEL || fail "another recording opened"
keys_to "$box" Return
wait_gone 10 "$box" "Enter did not close the message"
holds 2 "the time moved on after the message" same_sum "$stopped_at" $ELAPSED_LABEL
holds 1 "another recording opened after the message" same_sum "$playing_name" $NAME_LABEL
[ "$(amber_in_row 0)" -gt 0 ] || fail "the stopped recording's row lost the playing colour"
echo "ok: the recording stands where the reads failed, with its picture, time and row"

click $SEEK_START
wait_until 10 "seeking to the start did not show its time" same_sum "$IDLE_ELAPSED" $ELAPSED_LABEL
click $BTN_PLAY
wait_change 10 "play after seeking did not play" $ELAPSED_LABEL
wait_change 10 "the picture did not move after seeking and playing" $VIDEO_AREA
echo "ok: seeking and playing again play the recording from the start"
click $BTN_PLAY

# The file that is no recording: nothing plays, nothing of the one before shows, and a
# message says so.
dblclick $(row 3)
a_message "no message said the file cannot be played"
shot play-failed
same_sum "$IDLE_NAME" $NAME_LABEL || fail "the name of the recording before stays shown"
same_sum "$IDLE_ELAPSED" $ELAPSED_LABEL || fail "the time of the recording before stays shown"
same_sum "$IDLE_SPEED" "$SPEED_X" "$SPEED_Y" 30 15 || fail "the speed of the recording before stays shown"
no_amber_in_row 0 || fail "the row of the recording before keeps the playing colour"
no_amber_in_row 3 || fail "the row that cannot be played is drawn as playing"
echo "ok: a file that cannot be played is told, and nothing of the recording before stays shown"
keys_to "$box" Return
wait_gone 10 "$box" "Enter did not close the message"

step_close
