#!/usr/bin/env bash
# The keystrokes Kipstash pastes with reach another program: Shift+Insert sent through the
# Win32 backend pastes the clipboard's text into Wine's notepad.
source "$(dirname "$0")/lib/common.sh"

(wine notepad >/dev/null 2>&1 &)
info=$(driver wait-window "Untitled - Notepad" 60) || fail "notepad did not start"
driver wait-state "Untitled - Notepad" normal 10 >/dev/null || true
expect "notepad in front" "$(value foreground "$(driver wait-window "Untitled - Notepad" 1)")" yes

pasted="pasted with Shift+Insert"
driver set-text "$pasted" >/dev/null || fail "cannot place text on the clipboard"
driver shift-insert >/dev/null

# Read back what notepad holds: select all and copy it over a placeholder.
driver set-text "placeholder" >/dev/null
xdotool key ctrl+a
xdotool key ctrl+c
got=placeholder
for _ in $(seq 50); do
  got=$(value text "$(driver get-text)")
  [ "$got" != placeholder ] && break
  sleep 0.2
done
screenshot shift_insert_into_notepad
expect "notepad's text" "$got" "$pasted"
echo "shift+insert: all checks passed"
