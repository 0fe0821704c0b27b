# Shared by the scenarios that copy and paste through a running Kipstash: its clip list on
# disk, notepad as the other program, keys as real X events.

# clip_count FOLDER: the clipboard clip count stored in Kiptemp.dat.
clip_count() {
  local hex
  hex=$(od -An -v -tx1 -N2 "$1/Kiptemp.dat" 2>/dev/null | tr -d ' \n')
  [ -n "$hex" ] || { echo -1; return; }
  echo $((16#${hex:2:2}${hex:0:2}))
}

# wait_clip_count FOLDER N SECONDS: waits until Kiptemp.dat holds count N.
wait_clip_count() {
  local tries=$(($3 * 5))
  for ((i = 0; i < tries; i++)); do
    [ "$(clip_count "$1")" = "$2" ] && return 0
    sleep 0.2
  done
  fail "clip count: expected $2, got $(clip_count "$1")"
}

# settings_with_clear_option OPTION: the 44 bytes of a settings file with all defaults but
# the clearance mode, as hex.
settings_hex() {
  local clear=$1
  printf 'ffff0000' ; printf '00ffff00'; printf '00ff0000'
  printf '0000' ; printf '0200'; printf '0100'; printf 'ffff'; printf '0000'
  printf '%02x00' "$clear"; printf '0000'
  printf '00000000'; driver f32 4900 | tr -d '\n'; driver f32 6825 | tr -d '\n'
  driver f32 4745 | tr -d '\n'; printf '0000'
}

# write_hex FILE HEX
write_hex() {
  printf '%s' "$2" | xxd -r -p >"$1"
}

# start_kipstash_and_wait FOLDER: starts Kipstash and waits until it monitors the clipboard.
start_kipstash_and_wait() {
  local folder=$1
  start_kipstash "$folder"
  wait_for_main_window 60 >/dev/null
  wait_for 20 '[ -f "$folder/HotPages.dat" ]' || true
  # The window exists (hidden) from early in the start-up; it shows as the last step but one.
  wait_for 20 '[ "$(value visible "$(driver wait-window "$CAPTION" 1)")" = yes ]' || true
}

# start_notepad: starts Wine's notepad in the desktop and waits until it has the focus.
start_notepad() {
  (wine explorer /desktop="$KIP_DESKTOP" notepad >/dev/null 2>&1 &)
  driver wait-window "Untitled - Notepad" 60 >/dev/null || fail "notepad did not start"
  wait_notepad_in_front
}

# focus_notepad: gives notepad the focus again (a click into its text).
focus_notepad() {
  local info left top
  info=$(driver wait-window "Untitled - Notepad" 5)
  left=$(value left "$info")
  top=$(value top "$info")
  xdotool mousemove $((left + 100)) $((top + 120)) click 1
  wait_notepad_in_front
}

# notepad_copy TEXT: replaces notepad's text with TEXT, selects it and copies it.
notepad_copy() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key ctrl+a ctrl+c
}

# notepad_clear: empties notepad's text.
notepad_clear() {
  xdotool key ctrl+a
  xdotool key Delete
}

# notepad_text: what notepad's text box holds, read from the control (not through the
# clipboard, so reading it copies nothing).
notepad_text() {
  value text "$(driver wait-edit-text "Untitled - Notepad" "" 0)"
}

# expect_notepad_text WHAT TEXT: waits (up to 10 s) until notepad holds TEXT.
expect_notepad_text() {
  expect "$1" "$(value text "$(driver wait-edit-text "Untitled - Notepad" "$2" 10)")" "$2"
}

# wait_notepad_in_front: waits until notepad is the foreground window.
wait_notepad_in_front() {
  wait_for 10 '[ "$(value foreground "$(driver wait-window "Untitled - Notepad" 1)")" = yes ]' ||
    fail "notepad is not in front"
}

# wait_tick FOLDER: waits until the monitor has ticked: a probe copy is captured (it
# replaces what the clipboard held).
wait_tick() {
  local probe="tick probe $RANDOM$RANDOM" slot
  driver set-text "$probe" >/dev/null
  for _ in $(seq 100); do
    for slot in 0 1 2 3 4 5 6 7 8; do
      slot_has "$1" "$slot" "$probe" && return 0
    done
    sleep 0.2
  done
  fail "the monitor did not capture a copy within 20 s"
}

# quiet_for SECONDS: for checks that something does NOT happen. There is no event to wait
# for, so the program is given this long to do it anyway; a slow machine can only make such
# a check pass without proving much, never fail.
quiet_for() {
  sleep "$1"
}

# slot_has FOLDER SLOT TEXT: whether clip file Kiptemp.SLOT holds TEXT, as ANSI or as
# Unicode (UTF-16) text.
slot_has() {
  [ -f "$1/Kiptemp.$2" ] || return 1
  local hex
  hex=$(hex_of "$1/Kiptemp.$2")
  [[ $hex == *"$(hex_text "$3")"* ]] ||
    [[ $hex == *"$(printf '%s' "$3" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')"* ]]
}

# title_record_hex TITLE CONNECTED: one 64-byte title record as hex.
title_record_hex() {
  local title
  title=$(printf '%-50.50s' "$1")
  printf '0000000000000000%02x0000000000%s' "$2" "$(hex_text "$title")"
}

# text_clip_hex TEXT: a text-only clip file as hex (-1, -1, length, text).
text_clip_hex() {
  local length=${#1}
  printf 'ffffffffffffffff%02x%02x%02x%02x%s' $((length & 255)) $(((length >> 8) & 255)) \
    $(((length >> 16) & 255)) $((length >> 24)) "$(hex_text "$1")"
}

# wait_notepad_text TEXT SECONDS: waits until notepad holds exactly TEXT.
wait_notepad_text() {
  local want=$1 got=""
  wait_for "$2" 'got=$(notepad_text); [ "$got" = "$want" ]' ||
    fail "notepad's text: expected '$1', got '$got'"
}
