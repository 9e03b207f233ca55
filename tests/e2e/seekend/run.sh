#!/usr/bin/env bash
# A seek to the end, as a driver makes it: paused, a click on the seek slider's right end
# shows the recording's last picture (white in the middle of the front pane) with the
# elapsed time at the duration; play from there ends the recording at once and moves on to
# the next row, and after the last row stops, as at the end of playing.
# Usage: run.sh <rodemir> <card writer> <card cache folder>
set -euo pipefail
. "$(dirname "$0")/../road/suite.sh"

MIDDLE="347 271"  # the front pane's middle

labels_agree() { [ "$(region_sum $ELAPSED_LABEL)" = "$(region_sum $DURATION_LABEL)" ]; }

# seek_to_the_end <row>: plays the row, pauses it, and clicks the seek slider's right end.
seek_to_the_end() {
  dblclick $(row "$1")
  wait_change 20 "row $1 plays" $ELAPSED_LABEL
  click $BTN_PLAY
  wait_until 10 "row $1: pause did not hold the picture" region_same_for 1 $VIDEO_AREA
  [ "$(hue_at $MIDDLE)" != white ] || fail "row $1 shows its last picture before the seek"
  click $SEEK_END
  expect_hue $MIDDLE white "row $1: the slider's end shows the last picture"
  wait_until 5 "row $1: the elapsed time does not read the duration" labels_agree
  holds 1 "row $1: the last picture did not stay while paused" hue_is $MIDDLE white
  echo "ok: row $1: the elapsed time reads the duration and the last picture stays"
}

# play_from_the_end <what>: play; the name changes without the recording going back to an
# earlier picture first.
play_from_the_end() {
  local name hue end
  name=$(region_sum $NAME_LABEL)
  click $BTN_PLAY
  end=$(deadline 10)
  while true; do
    hue=$(hue_at $MIDDLE)
    not same_sum "$name" $NAME_LABEL && break
    [ "$hue" = white ] || fail "$1: play from the end went back to an earlier picture"
    [ "$(date +%s)" -lt "$end" ] || fail "$1: play from the end did not end the recording"
    sleep 0.2
  done
  echo "ok: $1"
}

sample_card CARD
start_program "$rodemir"
step_start
step_chooser
wait_rows 2 "the list shows the card's two recordings"
NO_NAME=$(region_sum $NAME_LABEL)

seek_to_the_end 0
play_from_the_end "play from the end moves on to the next row"
not same_sum "$NO_NAME" $NAME_LABEL || fail "the next row's name does not show"
wait_change 10 "the next recording plays" $ELAPSED_LABEL

seek_to_the_end 1
play_from_the_end "play from the last row's end stops"
same_sum "$NO_NAME" $NAME_LABEL || fail "a name shows after the last row"
labels_agree || fail "the time labels differ after the last row"
step_close
echo "ok: seeks to the end in $(elapsed) s"
