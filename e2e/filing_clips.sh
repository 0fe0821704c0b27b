#!/usr/bin/env bash
# Filing clips with the mouse in the real window: a clipboard clip dragged onto a hotkey
# slot is copied there; the left button moves a hotkey clip, the right button copies it; the
# trash erases one. Ticking a slot's box connects Alt+letter, which then pastes in notepad;
# switching the hotkey group takes the letter away again. A group renamed in its name box
# keeps its name across a restart. And first, the Help button opens the guide's window.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/main_window.sh"

folder=$(fresh_folder)
write_hex "$folder/DivUrizs.ini" "$(settings_hex 1)"
records="0100$(title_record_hex "Filed clip" 0)"
for ((i = 1; i < 9; i++)); do records+=$(title_record_hex "" 0); done
write_hex "$folder/Kiptemp.dat" "$records"
write_hex "$folder/Kiptemp.0" "$(text_clip_hex "Filed clip")"
hot="$folder/KipHot0.dat"

start_kipstash_and_wait "$folder"
bring_up_kipstash
clip_bytes=$(hex_of "$folder/Kiptemp.0")

# Help: the button sends F1 to the main window, which opens the guide in a window of its own.
help_caption="Kipstash Help"
click_control 1 $(Helpbutton_rect)
driver wait-window "$help_caption" 10 >/dev/null || fail "Help did not open the help window"
echo "ok: the help window opened"
driver post-close "$help_caption" >/dev/null || fail "cannot close the help window"
driver wait-gone "$help_caption" 10 >/dev/null || fail "the help window did not close"
bring_up_kipstash

# A clipboard clip, left-dragged onto slot C: copied (clipboard clips always are).
drag_control 1 $(ctrlclips_rect 0) $(altclips_rect 2)
wait_until 10 "slot C filed" 'test -f "$folder/Kiphot0.2"'
wait_until 10 "slot C's title" 'test "$(title_of "$hot" 2)" = "Filed clip"'
expect "slot C's clip" "$(hex_of "$folder/Kiphot0.2")" "$clip_bytes"
expect "the clipboard clip stays" "$(hex_of "$folder/Kiptemp.0")" "$clip_bytes"

# Slot C left-dragged onto slot F: moved.
drag_control 1 $(altclips_rect 2) $(altclips_rect 5)
wait_until 10 "slot F filed" 'test -f "$folder/Kiphot0.5"'
wait_until 10 "slot C emptied" 'test ! -e "$folder/Kiphot0.2"'
expect "slot F's title" "$(title_of "$hot" 5)" "Filed clip"
expect "slot C's title" "$(title_of "$hot" 2)" ""

# Slot F right-dragged back onto slot C: copied.
drag_control 3 $(altclips_rect 5) $(altclips_rect 2)
wait_until 10 "slot C filed again" 'test -f "$folder/Kiphot0.2"'
wait_until 10 "slot C's title again" 'test "$(title_of "$hot" 2)" = "Filed clip"'
expect "slot F kept" "$(hex_of "$folder/Kiphot0.5")" "$clip_bytes"

# Slot F dropped on the trash (shown while it is dragged): erased.
drag_control 1 $(altclips_rect 5) $(TrashLabel0_rect)
wait_until 10 "slot F erased" 'test ! -e "$folder/Kiphot0.5"'
wait_until 10 "slot F's title erased" 'test "$(title_of "$hot" 5)" = ""'
expect "slot C untouched by the trash" "$(hex_of "$folder/Kiphot0.2")" "$clip_bytes"

# Slot C's box ticked: Alt+C is connected and pastes in notepad.
click_control 1 $(HotCheck_rect 2)
wait_until 10 "slot C connected" 'test "$(connected_of "$hot" 2)" = 1'
screenshot filing_clips
start_notepad
xdotool type --delay 20 "a"
xdotool key alt+c
wait_notepad_text "aFiled clip" 10
echo "ok: Alt+C in notepad"

# Hotkey group 2 chosen from the list that "Change" opens: Alt+C is notepad's again.
click_in_kipstash 1 $(HotPageChange_rect)
entry=""
for _ in $(seq 50); do
  entry=$(driver list-entry "$CAPTION" 1) && break
  sleep 0.1
done
[ -n "$entry" ] || fail "the hotkey group list did not open"
xdotool mousemove "$(value x "$entry")" "$(value y "$entry")" click 1
hot_page() { od -An -v -tu2 -N2 -j42 "$folder/DivUrizs.ini" | tr -d ' '; }
wait_until 10 "hotkey group 2 current" 'test "$(hot_page)" = 1'
wait_until 10 "group 2's title file" 'test -f "$folder/KipHot1.dat"'
driver syscommand "$CAPTION" minimize >/dev/null
driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "Kipstash did not minimise"
focus_notepad
notepad_clear
xdotool type --delay 20 "b"
xdotool key alt+c
# A menu that Alt+C may have opened in notepad is closed first. Then Ctrl+1 pastes the
# clipboard clip: its paste comes after anything Alt+C would have pasted, so one copy of
# the text shows that Alt+C pasted nothing.
xdotool key Escape
xdotool key ctrl+1
wait_notepad_text "bFiled clip" 10
echo "ok: Alt+C in notepad after the group switch"

# Group 2 renamed in its name box; the name is there after a restart.
click_in_kipstash 1 $(Hotpagename_rect)
xdotool key ctrl+a
xdotool type --delay 20 "Work snippets"
xdotool key Return
group_name() { dd if="$folder/HotPages.dat" bs=1 skip=50 count=50 2>/dev/null | sed 's/ *$//'; }
wait_until 10 "the group's new name on disk" 'test "$(group_name)" = "Work snippets"'
driver post-close "$CAPTION" >/dev/null || fail "cannot close Kipstash"
driver wait-gone "$CAPTION" 10 >/dev/null || fail "Kipstash did not close"
start_kipstash_and_wait "$folder"
expect "group 2's name after a restart" "$(group_name)" "Work snippets"
expect "hotkey group after a restart" "$(hot_page)" 1
expect_no_failure_log "$folder"
echo "filing clips: all checks passed"
