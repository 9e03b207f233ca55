#!/usr/bin/env bash
# The sound output lost and found through the real program, with a PulseAudio server of the
# script's own (a null sink whose monitor is recorded) in place of the machine's sound:
# started without it, the volume controls show no sound until the server comes, then the
# start-up level, which is the level heard; the server dies while a recording plays, and
# the picture goes on, the controls show no sound and the user is told once; the server
# comes back, and the controls show again what was set, which is the level heard; the mute
# button mutes what is heard.
# Usage: run.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
. "$(dirname "$0")/../road/suite.sh"

command -v pulseaudio >/dev/null || { echo "SKIP: pulseaudio is not installed"; exit 0; }

# The main window's volume slider and mute button, "x y w h".
VOLUME_CONTROLS="450 581 206 17"
BTN_MUTE="461 589"

pulse_dir="$work/pulse"
mkdir -p "$pulse_dir/runtime" "$pulse_dir/home"
chmod 700 "$pulse_dir/runtime"
start_server() {
  XDG_RUNTIME_DIR="$pulse_dir/runtime" HOME="$pulse_dir/home" pulseaudio --daemonize=no \
    --exit-idle-time=-1 -n --use-pid-file=no --log-target=file:"$pulse_dir/server.log" \
    --load="module-native-protocol-unix auth-anonymous=1" --load="module-null-sink sink_name=test" &
  server=$!
  pids+=($server)
  wait_until 10 "the sound server did not start" test -S "$pulse_dir/runtime/pulse/native"
}
kill_server() {
  kill -KILL "$server"
  wait "$server" 2>/dev/null || true
}
# heard: the RMS level, in sample steps of 16 bits, of a second of what the sink plays.
heard() {
  XDG_RUNTIME_DIR="$pulse_dir/runtime" HOME="$pulse_dir/home" timeout 5 parec -d test.monitor \
    --raw --format=s16le --channels=1 --rate=44100 2>/dev/null | head -c 88200 >"$work/heard.raw" || true
  od -An -t d2 -v "$work/heard.raw" | awk '{ for (i = 1; i <= NF; i++) { s += $i * $i; n++ } }
    END { printf "%d\n", n ? sqrt(s / n) : -1 }'
}
# heard_near <level> <what>: what the sink plays comes within 15 % of the level (0: silence)
# within a few seconds of recording (a sink that has just come starts with a gap), and is
# never louder meanwhile.
heard_near() {
  local level tries=0
  while :; do
    level=$(heard)
    awk -v got="$level" -v want="$1" 'BEGIN { exit !(got <= (want == 0 ? 30 : want * 1.15)) }' ||
      fail "$2: heard $level, louder than $1"
    awk -v got="$level" -v want="$1" 'BEGIN { exit !(got >= 0 && got >= want * 0.85) }' && break
    tries=$((tries + 1))
    [ $tries -lt $(scaled 5) ] || fail "$2: heard $level, expected about $1"
  done
  echo "ok: $2 (heard $level)"
}

sample_card SAMPLECARD
start_window_manager
offline_session "$work" "$work/drives"
unset RODEMIR_AUDIO_SINK
export XDG_RUNTIME_DIR="$pulse_dir/runtime"
run_program "$rodemir"
step_start
step_chooser
wait_rows 5 "the list shows the card's recordings"
without_sound=$(region_sum $VOLUME_CONTROLS)

# The server comes after the start: the controls show the start-up volume 50, which halves
# the sample recordings' tone of 1/8 of full scale.
start_server
wait_until 15 "the volume controls did not come with the sound output" not same_sum "$without_sound" $VOLUME_CONTROLS
with_sound=$(region_sum $VOLUME_CONTROLS)
echo "ok: the volume controls come with the sound output"
dblclick $(row 0)
wait_change 20 "the double-click plays the first recording" $VIDEO_AREA
heard_near 1448 "the recording is heard at the volume slider's level"

# The server dies: the user is told once, the picture goes on, the controls show no sound.
kill_server
wait_window 10 '^RODEMIR$' "the loss of the sound output was not told"
shot told
keys_to "$WIN" Return
wait_gone 10 "$WIN" "Enter did not close the message"
echo "ok: the loss of the sound output is told"
wait_until 10 "the volume controls still show sound" same_sum "$without_sound" $VOLUME_CONTROLS
wait_change 10 "the picture goes on without sound" $VIDEO_AREA
wait_change 10 "the picture keeps going" $VIDEO_AREA
holds 2 "a second message came" not window_named '^RODEMIR$'
click $BTN_MUTE
holds 1 "the disabled mute button changed" same_sum "$without_sound" $VOLUME_CONTROLS
echo "ok: the volume controls show no sound and take no clicks"

# The server comes back: the controls show the level set before, and that is what is heard.
start_server
wait_until 15 "the volume controls did not come back as they were" same_sum "$with_sound" $VOLUME_CONTROLS
echo "ok: the volume controls show the level set before"
heard_near 1448 "the sound comes back at the volume slider's level"
wait_change 10 "the picture goes on with sound" $VIDEO_AREA

click $BTN_MUTE
wait_until 5 "the mute button did not show muted" not same_sum "$with_sound" $VOLUME_CONTROLS
heard_near 0 "the mute button silences what is heard"
kill -0 "$app" 2>/dev/null || fail "the program ended"
