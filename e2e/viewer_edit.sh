#!/usr/bin/env bash
# The viewer on a clip copied in notepad: a right click on its button opens it, the new title
# and the longer text are typed, Esc saves, the edit comes back as a new clipboard clip with
# the entered title, Ctrl+2 pastes it into notepad, and the viewer opens again where it was
# moved to.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/windows.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad
notepad_copy "first line"
wait_clip_count "$folder" 1 10

bring_up_from_notepad
click_clip_button 3 0
expect "title shown" "$(value text "$(control "Clip Title" edit:1)")" "first line"
expect "text shown" "$(value text "$(control "Clip Title" edit:0)")" "first line"
screenshot viewer_opened
# The title has the focus, selected: typing replaces it.
wait_focus "Clip Title" edit:1
xdotool type --delay 20 "Edited title"
screenshot viewer_title_typed
# Notepad's copy is text alone: entering it raises no warning about other formats.
click_window_control "Clip Title" edit:0
wait_focus "Clip Title" edit:0
driver control "Warning" OK 0 >/dev/null && fail "a warning for a clip of text alone"
xdotool key ctrl+End
xdotool type --delay 20 " plus more"

# The viewer moved by its caption bar.
read -r left top right bottom <<<"$(window_place "Clip Title")"
xdotool mousemove $((left + 80)) $((top + 8)) mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove $((left + 80 - step * 10)) $((top + 8 + step * 12))
  sleep 0.05
done
xdotool mouseup 1
moved=$(window_place "Clip Title")
[ "$moved" != "$left $top $right $bottom" ] || fail "the viewer did not move"

click_window_control "Clip Title" edit:0
wait_focus "Clip Title" edit:0
xdotool key Escape
driver control-gone "Clip Title" 10 >/dev/null || fail "Esc did not close the viewer"
wait_clip_count "$folder" 2 10
title=$(od -An -v -tx1 -j$((2 + 64 + 14)) -N50 "$folder/Kiptemp.dat" | tr -d ' \n')
expect "title of the new clip" "$title" "$(hex_text "$(printf '%-50s' "Edited title")")"
slot_has "$folder" 1 "first line plus more" || fail "Kiptemp.1 does not hold the edited text"
slot_has "$folder" 0 "first line" || fail "the clip opened in the viewer changed"

# Ctrl+2 pastes the edit into notepad.
minimize_kipstash
focus_notepad
notepad_clear
xdotool key ctrl+2
wait_notepad_text "first line plus more" 10
echo "ok: notepad's text after Ctrl+2"

# Opened again, the viewer is where it was left.
bring_up_from_notepad
click_clip_button 3 1
expect "title of the edited clip" "$(value text "$(control "Clip Title" edit:1)")" "Edited title"
expect "the viewer's place" "$(window_place "Clip Title")" "$moved"
click_window_control "Clip Title" Cancel
driver control-gone "Clip Title" 10 >/dev/null || fail "Cancel did not close the viewer"
expect_no_failure_log "$folder"
echo "viewer edit: all checks passed"
