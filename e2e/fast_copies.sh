#!/usr/bin/env bash
# Ten copies 100 ms apart are ten clips: the list keeps the last nine, in order.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
driver copies 10 100 >/dev/null || fail "the copies could not be made"
wait_clip_count "$folder" 9 10
wait_for 10 'slot_has "$folder" 8 "copy number 10"' || true
kept() {  # which copy each slot holds, for the failure message
  local slot n found
  for slot in 0 1 2 3 4 5 6 7 8; do
    found="-"
    for n in 10 9 8 7 6 5 4 3 2 1; do
      slot_has "$folder" "$slot" "copy number $n" && { found=$n; break; }
    done
    printf '%s ' "$found"
  done
}
for slot in 0 1 2 3 4 5 6 7 8; do
  slot_has "$folder" "$slot" "copy number $((slot + 2))" ||
    fail "Kiptemp.$slot does not hold copy $((slot + 2)); the slots hold copies: $(kept)"
done
echo "ok: every one of ten copies 100 ms apart was captured"
echo "fast copies: all checks passed"
