#!/usr/bin/env bash
# Ctrl+digit on an empty slot leaves the clipboard as it is (text copied before Kipstash
# started survives), and after a restart in the default clearance mode the previous run's
# clips are gone: Ctrl+2 pastes nothing.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
driver set-text "copied before the start" >/dev/null
start_kipstash_and_wait "$folder"
start_notepad
notepad_clear
xdotool key ctrl+5
xdotool type x
wait_notepad_text "x" 5
expect "the clipboard after Ctrl+5 on an empty slot" "$(value text "$(driver get-text)")" \
  "copied before the start"

for word in first second; do notepad_copy "$word"; done
wait_clip_count "$folder" 2 10
driver post-close "$CAPTION" >/dev/null
driver wait-gone "$CAPTION" 20 >/dev/null || fail "Kipstash did not end"
driver set-text "the user's text" >/dev/null
start_kipstash_and_wait "$folder"
wait_clip_count "$folder" 0 10
[ -f "$folder/Kiptemp.1" ] && fail "the previous run's Kiptemp.1 is still there"
# The restarted Kipstash came up in front: notepad gets the focus back.
driver syscommand "$CAPTION" minimize >/dev/null
driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "Kipstash did not minimise"
focus_notepad
notepad_clear
xdotool key ctrl+2
xdotool type y
wait_notepad_text "y" 5
expect "the clipboard after Ctrl+2" "$(value text "$(driver get-text)")" "the user's text"
echo "empty slot: all checks passed"
