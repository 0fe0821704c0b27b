#!/usr/bin/env bash
# An enhanced-metafile picture is stored by its drawing and comes back whole with Ctrl+1,
# in both metafile forms; the restored picture is not captured again as a new clip.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
driver copy-picture >/dev/null || fail "the picture could not be copied"
wait_clip_count "$folder" 1 10
expect "entries of the picture clip" "$(od -An -tx4 -j4 -N8 "$folder/Kiptemp.0" | tr -s ' ' | sed 's/^ //')" \
  "00000001 0000000e"
driver set-text "other" >/dev/null
wait_clip_count "$folder" 2 10

xdotool key ctrl+1
wait_for 10 'driver picture >/dev/null' || true
driver picture >/dev/null || fail "no usable picture on the clipboard after Ctrl+1: $(driver picture | tr '\n' ' ')"
echo "ok: the picture is back in both forms"
# The paste started a new batch: the next copy alone is in it, unless the restored picture
# had been taken for a copy first.
driver set-text "after the paste" >/dev/null
wait_clip_count "$folder" 1 10
slot_has "$folder" 0 "after the paste" || fail "the list after the paste does not start with the new copy"
echo "picture clip: all checks passed"
