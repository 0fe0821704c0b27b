#!/usr/bin/env bash
# Three copies of Kipstash started from one folder in the same instant: exactly one runs
# (the others end, having brought it forward), and the files are those of one first start,
# whole and consistent; a copy made afterwards is captured once.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/windows.sh"

folder=$(fresh_folder)
# The one copy that runs shows the welcome window of a first start, once.
for _ in 1 2 3; do KIP_KEEP_WELCOME=1 start_kipstash "$folder"; done
dismiss_welcome

wait_for_main_window 60 >/dev/null
counts=""
for _ in $(seq 100); do
  counts=$(driver count "$CAPTION" Kipstash.exe)
  [ "$(value windows "$counts")" = 1 ] && [ "$(value processes "$counts")" = 1 ] && break
  sleep 0.3
done
expect "main windows" "$(value windows "$counts")" 1
expect "Kipstash processes" "$(value processes "$counts")" 1

wait_for 10 '[ -f "$folder/HotPages.dat" ]' || true
expect_first_start_files "$folder"

driver set-text "one copy" >/dev/null
wait_clip_count "$folder" 1 20
slot_has "$folder" 0 "one copy" || fail "Kiptemp.0 does not hold the copy"
# A second capture would have been written by a second running copy within its next tick;
# the only running copy has stamped the content, so the count stays.
driver set-text "second copy" >/dev/null
wait_clip_count "$folder" 2 20
expect "count after two copies" "$(clip_count "$folder")" 2
screenshot simultaneous_starts
echo "simultaneous starts: all checks passed"
