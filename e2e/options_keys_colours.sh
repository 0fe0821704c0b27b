#!/usr/bin/env bash
# The options dialog: choosing "Ctrl+V" as the activation key takes effect at once (Shift+Insert
# then pastes in notepad, Ctrl+V brings up Kipstash), and a colour chosen for the clipboard
# clips paints their buttons at once and again after a restart.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/windows.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad
bring_up_from_notepad
expect "clipboard buttons before" "$(clip_button_colour 8)" FFFF00

click_user_options
dialog=$(control "Colors" "Ctrl+V")
expect "activation keys at opening" "$(value checked "$(control "Colors" "Either Shift+Ins or Ctrl+V")")" yes
screenshot options_opened
click_window_control "Colors" "Ctrl+V"
wait_settings_byte 14 01 "$folder"
# White in the first colour row, the clipboard clips'.
click_window_control "Colors" "White#0"
wait_settings_byte 0 ff "$folder"
expect "clipboard colour stored" "$(od -An -tx1 -N4 "$folder/DivUrizs.ini" | tr -d ' \n')" ffffff00
expect "Ctrl+V ticked" "$(value checked "$(control "Colors" "Ctrl+V")")" yes
expect "Either unticked" "$(value checked "$(control "Colors" "Either Shift+Ins or Ctrl+V")")" no
# Esc closes the dialog when it is released.
xdotool key Escape
driver control-gone "Colors" 10 >/dev/null || fail "Esc did not close the options"
expect "clipboard buttons after the choice" "$(clip_button_colour 8)" FFFFFF

# Shift+Insert now reaches notepad; Ctrl+V brings up Kipstash.
minimize_kipstash
focus_notepad
notepad_clear
driver set-text "pasted by Shift+Insert" >/dev/null || fail "cannot place text on the clipboard"
xdotool key shift+Insert
driver wait-state "$CAPTION" normal 1.5 >/dev/null && fail "Shift+Insert still brings up Kipstash"
expect "notepad's text after Shift+Insert" "$(notepad_text)" "pasted by Shift+Insert"
focus_notepad
xdotool key ctrl+v
driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Ctrl+V did not bring up Kipstash"

# After a restart the buttons keep their colour.
driver post-close "$CAPTION" >/dev/null || fail "cannot close Kipstash"
driver wait-gone "$CAPTION" 10 >/dev/null || fail "Kipstash did not close"
start_kipstash_and_wait "$folder"
driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Kipstash is not shown after the restart"
wait_for 5 '[ "$(value foreground "$(driver wait-window "$CAPTION" 1)")" = yes ]' || true
expect "clipboard buttons after a restart" "$(clip_button_colour 8)" FFFFFF
screenshot options_after_restart
expect_no_failure_log "$folder"
echo "options keys and colours: all checks passed"
