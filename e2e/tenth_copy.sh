#!/usr/bin/env bash
# Nine copies fill the list; the tenth drops the oldest and shifts the others down.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"

for n in $(seq 10); do
  driver set-text "copy number $n" >/dev/null
  expected=$((n < 9 ? n : 9))
  # The tenth copy leaves the count at nine: wait for its clip file instead.
  if [ "$n" -le 9 ]; then
    wait_clip_count "$folder" "$expected" 10
  else
    wait_for 10 'slot_has "$folder" 8 "copy number 10"' || true
  fi
done
expect "clip count" "$(clip_count "$folder")" 9
for slot in $(seq 0 8); do
  slot_has "$folder" "$slot" "copy number $((slot + 2))" || fail "Kiptemp.$slot does not hold copy $((slot + 2))"
done
expect "clip files" "$(ls "$folder" | grep -c '^Kiptemp\.[0-9]*$')" 9
title8=$(dd if="$folder/Kiptemp.dat" bs=1 skip=$((2 + 8 * 64 + 14)) count=14 2>/dev/null)
expect "title of the newest clip" "$title8" "copy number 10"
echo "tenth copy: all checks passed"
