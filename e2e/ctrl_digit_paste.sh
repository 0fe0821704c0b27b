#!/usr/bin/env bash
# Three copies in notepad, then Ctrl+2 in notepad pastes the second. In the default clearance
# mode the next copy after that paste starts a new list.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad

n=0
for word in alpha beta gamma; do
  notepad_copy "$word"
  n=$((n + 1))
  wait_clip_count "$folder" $n 10
done
slot_has "$folder" 1 beta || fail "Kiptemp.1 does not hold the second copy"
# Notepad places Unicode text: kept with its locale, without the system's conversions.
expect "formats kept from notepad" "$(od -An -tx4 -j4 -N4 "$folder/Kiptemp.0" | tr -d ' ')" 00000002

notepad_clear
xdotool key ctrl+2
expect_notepad_text "notepad's text after Ctrl+2" beta
screenshot ctrl_digit_paste
expect "Kipstash window after the paste" "$(value state "$(driver wait-window "$CAPTION" 1)")" minimized
# The first copy after the paste starts a new list.
driver set-text "delta" >/dev/null
wait_clip_count "$folder" 1 10
slot_has "$folder" 0 delta || fail "Kiptemp.0 does not hold the first copy of the new list"
echo "ctrl+digit paste: all checks passed"
