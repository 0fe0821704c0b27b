#!/usr/bin/env bash
# A hotkey clip with text outside ASCII edited in the viewer: the text shows as the code page
# has it, the edit is saved as a text-only clip in the code page, Alt+A pastes it into
# notepad; a character the code page cannot hold is refused with a notice and the viewer
# keeps the text; Ctrl+1 with the viewer open pastes into the viewer.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/windows.sh"

folder=$(fresh_folder)
records=$(title_record_hex "Coffee" 1)$(repeat_hex "$(title_record_hex "" 0)" 22)
write_hex "$folder/KipHot0.dat" "$records"
# "Café" in Windows-1252.
cafe=$(printf 'Caf\xe9')
write_hex "$folder/Kiphot0.0" "ffffffffffffffff04000000$(hex_text "Caf")e9"
start_kipstash_and_wait "$folder"
start_notepad
bring_up_from_notepad
# altclips(0): Ctrlframe(1) at 3660,90 holds it at 405,240.
click_control 3 $(altclips_rect 0)  # the first hotkey clip button
expect "text shown" "$(value text "$(control "Clip Title" edit:0)")" "$cafe"
expect "title shown" "$(value text "$(control "Clip Title" edit:1)")" "Coffee"
click_window_control "Clip Title" edit:0
wait_focus "Clip Title" edit:0
xdotool key ctrl+End
xdotool type --delay 20 " au lait"
# Greek capital omega, copied elsewhere and pasted with the text box's own menu: Windows-1252
# has no such character.
driver copy-unicode a903 >/dev/null || fail "cannot copy Unicode text"
click_window_control "Clip Title" edit:0 3
xdotool key p
wait_for 5 '[ "$(value text "$(control "Clip Title" edit:0)")" = "$cafe au lait?" ]' || true
click_window_control "Clip Title" Save
notice=$(control "Kipstash viewer" OK 10)
screenshot viewer_notice
click_window_control "Kipstash viewer" OK
driver control-gone "Kipstash viewer" 10 >/dev/null || fail "the notice stayed"
expect "clip file unchanged" "$(hex_of "$folder/Kiphot0.0")" "ffffffffffffffff04000000$(hex_text "Caf")e9"
click_window_control "Clip Title" edit:0
wait_focus "Clip Title" edit:0
xdotool key ctrl+End BackSpace
click_window_control "Clip Title" Save
driver control-gone "Clip Title" 10 >/dev/null || fail "Save did not close the viewer"
expect "clip file rewritten as text only" "$(hex_of "$folder/Kiphot0.0")" \
  "ffffffffffffffff0c000000$(hex_text "Caf")e9$(hex_text " au lait")"

minimize_kipstash
focus_notepad
notepad_clear
xdotool key alt+a
wait_notepad_text "$cafe au lait" 10
echo "ok: notepad's text after Alt+A"
# With the viewer open, Ctrl+1 puts the first clipboard clip at its caret, not into notepad.
driver set-text "+milk" >/dev/null || fail "cannot place text on the clipboard"
wait_clip_count "$folder" 1 10
bring_up_from_notepad
click_control 3 $(altclips_rect 0)  # the first hotkey clip button
click_window_control "Clip Title" edit:0
wait_focus "Clip Title" edit:0
xdotool key ctrl+End ctrl+1
wait_for 5 '[ "$(value text "$(control "Clip Title" edit:0)")" = "$cafe au lait+milk" ]' || true
expect "text after Ctrl+1 in the viewer" "$(value text "$(control "Clip Title" edit:0)")" \
  "$cafe au lait+milk"
click_window_control "Clip Title" Cancel
driver control-gone "Clip Title" 10 >/dev/null || fail "Cancel did not close the viewer"
expect "clip file kept" "$(hex_of "$folder/Kiphot0.0")" \
  "ffffffffffffffff0c000000$(hex_text "Caf")e9$(hex_text " au lait")"
expect_no_failure_log "$folder"
echo "viewer on a hotkey clip: all checks passed"
