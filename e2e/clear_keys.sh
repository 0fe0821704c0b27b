#!/usr/bin/env bash
# The clearance mode and the keys that empty or switch off the list: with "clears only on
# Ctrl+0" a paste keeps the list, Ctrl+0 empties it, and after Ctrl+minus Ctrl+1 reaches the
# application instead of pasting.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
write_hex "$folder/DivUrizs.ini" "$(settings_hex 1)"
start_kipstash_and_wait "$folder"
start_notepad
xdotool type --delay 20 "a"

n=0
for word in one two; do
  driver set-text "$word" >/dev/null
  n=$((n + 1))
  wait_clip_count "$folder" $n 10
done
xdotool key ctrl+1
expect_notepad_text "notepad's text after Ctrl+1" aone
driver set-text "three" >/dev/null
wait_clip_count "$folder" 3 10
expect "list kept across a paste" "$(clip_count "$folder")" 3
slot_has "$folder" 0 one || fail "Kiptemp.0 lost the first copy"

xdotool key ctrl+0
wait_clip_count "$folder" 0 10
# The count is written first, the clip files are deleted after it: wait for that too.
slot_files() { find "$folder" -maxdepth 1 -name 'Kiptemp.[0-8]' | wc -l; }
wait_for 10 '[ "$(slot_files)" = 0 ]' || true
expect "clip files removed by Ctrl+0" "$(slot_files)" 0

driver set-text "four" >/dev/null
wait_clip_count "$folder" 1 10
xdotool key ctrl+minus
# The key events reach the program before the news of a copy made after them: once this
# copy is captured, Ctrl+minus has been handled.
driver set-text "untouched" >/dev/null
wait_clip_count "$folder" 2 10
before=$(value state "$(driver wait-window "$CAPTION" 1)")
# Held down, Ctrl+1 must be down for the system too: nothing withheld it.
xdotool keydown ctrl 1
state=no
for _ in $(seq 25); do
  state=$(value down "$(driver key-state 0x31)")
  [ "$state" = yes ] && break
  sleep 0.2
done
xdotool keyup 1 ctrl
# Had Ctrl+1 pasted, the program would have handled it before capturing this copy.
wait_tick "$folder"
screenshot clear_keys
expect "Ctrl+1 reaches the application after Ctrl+minus" "$state" yes
expect "Kipstash stays as it was" "$(value state "$(driver wait-window "$CAPTION" 1)")" "$before"
expect "notepad's text: only the paste of Ctrl+1 before Ctrl+minus" "$(notepad_text)" aone
echo "clear keys: all checks passed"
