#!/usr/bin/env bash
# A left click on a clip button pastes that clip into the program that was active before:
# notepad here. Kipstash is brought up from notepad by its activation key, and the click
# gives notepad the focus back before the paste.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/main_window.sh"

folder=$(fresh_folder)
# Clipboard clips kept across restarts (clearance "only on Ctrl+0"), two of them.
write_hex "$folder/DivUrizs.ini" "$(settings_hex 1)"
records="0200$(title_record_hex "First clip" 0)$(title_record_hex "Clicked into notepad" 0)"
for ((i = 2; i < 9; i++)); do records+=$(title_record_hex "" 0); done
write_hex "$folder/Kiptemp.dat" "$records"
write_hex "$folder/Kiptemp.0" "$(text_clip_hex "First clip")"
write_hex "$folder/Kiptemp.1" "$(text_clip_hex "Clicked into notepad")"

start_kipstash_and_wait "$folder"
start_notepad
driver syscommand "$CAPTION" minimize >/dev/null
driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "Kipstash did not minimise"
focus_notepad
xdotool type --delay 20 "typed-"
# Ctrl+V (an activation key by default) brings Kipstash up instead of pasting.
xdotool key ctrl+v
driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Kipstash did not come up"
wait_until 10 "Kipstash in front" \
  'test "$(value foreground "$(driver wait-window "$CAPTION" 1)")" = yes'
screenshot click_paste_before
click_control 1 $(ctrlclips_rect 1)
# The paste minimises Kipstash and types into notepad.
driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "Kipstash did not minimise on paste"
# The paste keystroke follows the click's restore a moment later.
wait_notepad_text "typed-Clicked into notepad" 10
echo "ok: notepad's text after the click"
screenshot click_paste
expect_no_failure_log "$folder"
echo "click paste: all checks passed"
