#!/usr/bin/env bash
# Ctrl held down with 1, 2, 3 tapped quickly pastes the three clips in order, and the Ctrl+A
# that follows (Ctrl still held) reaches notepad as Ctrl+A: it selects all.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad

n=0
for word in one two three; do
  notepad_copy "$word"
  n=$((n + 1))
  wait_clip_count "$folder" $n 10
done
notepad_clear
wait_notepad_text "" 5

xdotool keydown ctrl
xdotool key --delay 12 1 2 3
wait_notepad_text "onetwothree" 10
echo "ok: three pastes in order"
# The paste releases the held Ctrl for its Shift+Insert and presses it again afterwards:
# Ctrl+A waits until the system has it down again.
wait_for 5 '[ "$(value down "$(driver key-state 0x11)")" = yes ]' || true
xdotool key a
xdotool keyup ctrl
xdotool type X
wait_notepad_text "X" 10
echo "ok: Ctrl+A after the pastes selected all"
screenshot held_ctrl_pastes
echo "held ctrl pastes: all checks passed"
