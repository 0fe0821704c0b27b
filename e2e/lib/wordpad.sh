# Shared by the scenarios that use Wine's wordpad as the rich-text program.

readonly WORDPAD="Document - Wine Wordpad"
readonly RTF="Rich Text Format"

# start_wordpad: starts Wine's wordpad in the desktop and waits until it takes keys: for a
# moment after it comes to the front, what is typed gets lost. Its Open dialog (Ctrl+O) shows
# when keys arrive. Then a click into the document, which does not always have the focus
# after the dialog.
start_wordpad() {
  (wine explorer /desktop="$KIP_DESKTOP" write >/dev/null 2>&1 &)
  local info
  info=$(driver wait-window "$WORDPAD" 60) || fail "wordpad did not start"
  for _ in $(seq 15); do
    xdotool key ctrl+o
    if driver wait-window Open 2 >/dev/null; then
      xdotool key Escape
      driver wait-gone Open 5 >/dev/null || fail "wordpad's Open dialog stays"
      xdotool mousemove $(($(value left "$info") + 300)) $(($(value top "$info") + 190)) click 1
      sleep 0.2
      return 0
    fi
  done
  fail "wordpad takes no keys"
}

# rtf_on_clipboard: the clipboard's rich text, as text.
rtf_on_clipboard() {
  value bytes "$(driver format-bytes "$RTF")" | xxd -r -p | tr -d '\0'
}

# bold_in_rtf WORD: whether the RTF on stdin turns bold on (\b, not \b0) before WORD.
bold_in_rtf() {
  grep -Eq '\\b[^a-z0-9][^}]*'"$1"
}

# paste_in_wordpad_expect_bold WORD SHOT: pastes with Edit > Paste (Wine's wordpad ignores
# Shift+Insert; it pastes on Ctrl+V and through the menu only, so the keystroke Kipstash
# sends pastes nothing there; Ctrl+V is Kipstash's activation key), then copies the whole
# document and checks WORD came out bold. Keys reach wordpad in the order typed, so the copy
# follows the paste.
paste_in_wordpad_expect_bold() {
  xdotool key alt+e
  driver wait-menu 10 >/dev/null || fail "wordpad's Edit menu did not open"
  xdotool key p
  screenshot "$2"
  driver set-text "placeholder" >/dev/null
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 25); do
    [ "$(value text "$(driver get-text)")" != placeholder ] && break
    sleep 0.2
  done
  rtf_on_clipboard | bold_in_rtf "$1" || fail "wordpad did not paste '$1' in bold"
}

# copy_bold_in_wordpad WORD: types WORD into the (empty) document, makes it bold and copies it.
copy_bold_in_wordpad() {
  xdotool type --delay 20 "$1"
  xdotool key ctrl+a ctrl+b ctrl+c
}

# rtf_id: the number "Rich Text Format" has on the clipboard now.
rtf_id() {
  driver formats | sed -n "s/^format=\([0-9]*\) $RTF\$/\1/p"
}
