# Steps of the split suites, sourced after the road's suite.sh: a card whose one recording
# is in $card, the split dialog opened over it, and how a failed split is told.

# one_recording_card <folder/name.AVI> <copy>: a removable drive holding only the copy,
# under the given folder and name, in $card.
one_recording_card() {
  card="$work/drives/CARD"
  mkdir -p "$card/Driving" "$card/Event" "$card/Parking"
  cp "$2" "$card/$1"
}

# open_split_on_card: the program started, the card confirmed, its one recording checked
# and the split dialog open.
open_split_on_card() {
  start_program "$rodemir"
  step_start
  step_chooser
  wait_rows 1 "the list shows the card's one recording"
  check_row 0
  open_split
}

# The window's WM_TRANSIENT_FOR, as a decimal id.
owner_of() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')"; }

# The progress bar's inside is one colour: hidden, no marquee running.
bar_hidden() {
  local x y
  read -r x y < <(split_point $SPLIT_BAR)
  shot bar "$((WW * 160 / 179))x$((WH * 6 / 81))+$x+$y"
  [ "$(identify -format '%k' "$work/bar.png")" = 1 ]
}

# split_told <what>: a split that failed is told in a message owned by the split dialog (had
# it said Complete, no message would come); Enter closes the message, the dialog stays with
# its marquee stopped, and Cancel closes it.
split_told() {
  wait_window 30 '^RODEMIR$' "no message came up after $1"
  local box=$WIN
  [ "$(owner_of "$box")" = "$split" ] || fail "the message does not belong to the split dialog"
  shot split-failed
  echo "ok: $1 is told in a message over the split dialog"
  keys_to "$box" Return
  wait_gone 10 "$box" "Enter did not close the message"
  window_named '^Split$' && [ "$WIN" = "$split" ] || fail "the split dialog went with the message"
  wait_until 5 "the progress bar still shows after the failed split" bar_hidden
  shot split-idle
  echo "ok: after the message the split dialog stays, its marquee stopped"
  split_click $SPLIT_CANCEL
  wait_gone 10 "$split" "Cancel did not close the split dialog after the failure"
  kill -0 "$app" 2>/dev/null || fail "the program ended"
}
