#!/usr/bin/env bash
# Alt+letter pastes the connected hotkey clip of that letter into notepad, and leaves
# notepad's menu bar alone: the next key typed goes into the text. A hotkey clip that is not
# connected leaves Alt+letter to the application.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
# Hotkey group 0: slot C connected, slot D filed but not connected.
records=""
for ((i = 0; i < 23; i++)); do
  case $i in
    2) records+=$(title_record_hex "Greeting" 1) ;;
    3) records+=$(title_record_hex "Not connected" 0) ;;
    *) records+=$(title_record_hex "" 0) ;;
  esac
done
write_hex "$folder/KipHot0.dat" "$records"
write_hex "$folder/Kiphot0.2" "$(text_clip_hex "Hello from Alt+C")"
write_hex "$folder/Kiphot0.3" "$(text_clip_hex "should not appear")"

start_kipstash_and_wait "$folder"
expect "hotkey titles kept" "$(od -An -v -tx1 -N1 -j$((64 * 2 + 8)) "$folder/KipHot0.dat" | tr -d ' ')" 01
start_notepad
# Typing first shows that notepad's text has the keyboard focus.
xdotool type --delay 20 "a"
xdotool key alt+c
expect_notepad_text "notepad's text after Alt+C" "aHello from Alt+C"
xdotool type --delay 20 "x"
xdotool key alt+d
# A menu left open by Alt+D would take this key; Escape closes any menu first.
xdotool key Escape
xdotool type --delay 20 "y"
expect_notepad_text "notepad's text" "aHello from Alt+Cxy"
# Had Alt+D pasted its clip, the program would have restored it before capturing this copy.
wait_tick "$folder"
screenshot alt_letter_paste
expect "notepad's text after a tick" "$(notepad_text)" "aHello from Alt+Cxy"
echo "alt+letter paste: all checks passed"
