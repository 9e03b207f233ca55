#!/usr/bin/env bash
# A split onto a full disk, as a driver meets it: the documents folder on a file system with
# room for the rear camera's pictures and sound but not for the index written last, and an
# earlier good rear file there. Rear ticked and Start: the dialog does not say Complete but
# tells the failure in a message of its own; the earlier file is as it was and nothing else
# is left. Mounting the small file system needs root: elsewhere the suite is skipped.
# Usage: full-disk.sh <rodemir> <samplecard> <card cache folder>
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "skip: mounting a file system needs root"
  exit 77
fi
. "$(dirname "$0")/../road/suite.sh"
. "$(dirname "$0")/lib.sh"

name=20240131_101542_EVT_C2
one_recording_card "Event/$name.AVI" "$cache/SAMPLECARD/Event/$name.AVI"

# The earlier good rear file, made as the split makes it.
ffmpeg -nostdin -v error -i "$card/Event/$name.AVI" -map 0:1 -map 0:2 -c copy "$work/earlier.avi"
size=$(stat -c %s "$work/earlier.avi")
# Pages for the earlier file, and for all of a new one but its last 16 KB.
kilobytes=$(((size + 4095) / 4096 * 4 + size / 4096 * 4 - 16))
mkdir -p "$work/documents"
mount -t tmpfs -o "size=${kilobytes}k" tmpfs "$work/documents"
trap 'stop_started; umount -l "$work/documents" 2>/dev/null || true; close_work' EXIT
out="$work/documents/RODEMIR"
mkdir "$out"
cp "$work/earlier.avi" "$out/${name}_Rear.avi"

open_split_on_card
split_click $SPLIT_REAR
split_click $SPLIT_START
split_told "the split onto a full disk"
cmp -s "$work/earlier.avi" "$out/${name}_Rear.avi" || fail "the earlier rear file was changed"
[ "$(ls -A "$out")" = "${name}_Rear.avi" ] || fail "the failed split left files: $(ls -A "$out")"
echo "ok: the earlier rear file is as it was; nothing else is left"
step_close
echo "ok: a split onto a full disk, told and closed, in $(elapsed) s"
