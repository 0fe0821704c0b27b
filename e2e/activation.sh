#!/usr/bin/env bash
# What brings up Kipstash's window from anywhere: the activation keys its settings choose
# (Shift+Insert, Ctrl+V or either, kept from the application they were typed in; the other
# key pastes as usual), and a left click against an edge of the screen.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

known="known text"

# settings_with_keys OPTION: the settings file's 44 bytes (as hex) with all defaults but the
# activation keys (offset 14).
settings_with_keys() {
  local hex
  hex=$(settings_hex 0)
  printf '%s%02x00%s' "${hex:0:28}" "$1" "${hex:32}"
}

state_of_kipstash() {
  value state "$(driver wait-window "$CAPTION" 1)"
}

minimize_kipstash() {
  driver syscommand "$CAPTION" minimize >/dev/null || fail "no window '$CAPTION' to minimise"
  driver wait-state "$CAPTION" minimized 5 >/dev/null || fail "Kipstash did not minimise"
}

# expect_brought_up WHAT: Kipstash's window comes up, normal and shown.
expect_brought_up() {
  local info
  info=$(driver wait-state "$CAPTION" normal 5) || fail "$1: Kipstash stays $(value state "$info")"
  expect "$1: Kipstash shown" "$(value visible "$info")" yes
}

# expect_stays_minimized WHAT: Kipstash's window is still minimised a moment later.
expect_stays_minimized() {
  driver wait-state "$CAPTION" normal 1.5 >/dev/null && fail "$1: Kipstash came up"
  expect "$1: Kipstash stays minimised" "$(state_of_kipstash)" minimized
}

# press_in_notepad KEYS: with Kipstash minimised and known text on the clipboard, KEYS in
# notepad after the text "$typed" (so that reading it back need not wait for an empty copy).
typed="typed:"
press_in_notepad() {
  minimize_kipstash
  focus_notepad
  notepad_clear
  xdotool type --delay 20 "$typed"
  driver set-text "$known" >/dev/null || fail "cannot place text on the clipboard"
  xdotool key "$1"
}

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad

# Default settings: either key brings Kipstash up and never reaches notepad.
for keys in shift+Insert ctrl+v; do
  press_in_notepad "$keys"
  expect_brought_up "$keys (either key)"
  minimize_kipstash
  focus_notepad
  expect "$keys (either key): notepad's text" "$(notepad_text)" "$typed"
done

# Ctrl+V only: Shift+Insert is left to notepad, which pastes.
driver post-close "$CAPTION" >/dev/null || fail "cannot close Kipstash"
driver wait-gone "$CAPTION" 10 >/dev/null || fail "Kipstash did not close"
write_hex "$folder/DivUrizs.ini" "$(settings_with_keys 1)"
start_kipstash_and_wait "$folder"
press_in_notepad shift+Insert
wait_notepad_text "$typed$known" 10
echo "ok: shift+Insert (Ctrl+V only): notepad's text"
expect "shift+Insert (Ctrl+V only): Kipstash" "$(state_of_kipstash)" minimized
press_in_notepad ctrl+v
expect_brought_up "ctrl+v (Ctrl+V only)"
minimize_kipstash
focus_notepad
expect "ctrl+v (Ctrl+V only): notepad's text" "$(notepad_text)" "$typed"

# Edge clicks. The pointer's X position is the desktop's only where the Wine desktop sits at
# the top-left corner of the X screen.
desktop=$(xdotool search --name "Wine desktop" | head -n 1)
[ -n "$desktop" ] || fail "no X window of the Wine desktop"
expect "Wine desktop on the X screen" \
  "$(xdotool getwindowgeometry --shell "$desktop" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')" \
  "X=0 Y=0 WIDTH=1024 HEIGHT=768 "

# edge_click X Y INSIDE_X INSIDE_Y: with Kipstash minimised, a click one pixel inside the
# screen leaves it so, then a click at the edge brings it up. A click that brought the window
# up leaves the edges dead until the next monitor tick: first a wait for that.
edge_click() {
  minimize_kipstash
  sleep 1.2
  xdotool mousemove "$3" "$4" click 1
  expect_stays_minimized "click at $3,$4"
  xdotool mousemove "$1" "$2" click 1
  expect_brought_up "click at $1,$2"
}

# Right, top and bottom, where the desktop is bare or notepad's title bar is.
edge_click 1023 650 1022 650
edge_click 400 0 400 1
edge_click 400 767 400 766

# Left, against notepad's text, with notepad dragged by its title bar half a word past the
# left edge: a click let through puts the caret into the line, which shows in what is typed
# next. "X" goes where the click at x=1 put the caret; "Y" goes to the end of the line unless
# the click at x=0 reached notepad too.
minimize_kipstash
xdotool mousemove 400 10 mousedown 1
for x in 390 380 370 360 350; do
  xdotool mousemove "$x" 10
  sleep 0.05
done
xdotool mouseup 1
for _ in $(seq 25); do
  [ "$(value left "$(driver wait-window "Untitled - Notepad" 1)")" = -50 ] && break
  sleep 0.2
done
expect "notepad's left after the drag" "$(value left "$(driver wait-window "Untitled - Notepad" 1)")" -50
letters=abcdefghijklmnopqrstuvwxyz
focus_notepad
notepad_clear
xdotool type --delay 20 "$letters"
sleep 1.2
xdotool mousemove 1 50 click 1
expect_stays_minimized "click at 1,50"
xdotool type --delay 20 "X"
xdotool key End
xdotool mousemove 0 50 click 1
expect_brought_up "click at 0,50"
screenshot activation
minimize_kipstash
# Notepad to the front by its title bar, which leaves the caret where it is.
xdotool mousemove 300 10 click 1
sleep 0.3
xdotool type --delay 20 "Y"
text=$(notepad_text)
if ! [[ "$text" =~ ^[a-z]+X[a-z]+Y$ && "${text//X/}" = "${letters}Y" ]]; then
  fail "notepad's text after clicks at x=1 (let through) and x=0 (kept from it): '$text'"
fi
echo "ok: a click at x=1 reaches notepad's text, one at x=0 does not ($text)"
echo "activation: all checks passed"
