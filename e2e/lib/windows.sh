# Shared by the scenarios that use Kipstash's own windows: the main window's controls by
# their place in twips, and the viewer's and dialogs' controls found by what they show,
# clicked with real mouse input.

# main_point LEFT TOP WIDTH HEIGHT: the screen point ("X Y") of the centre of a rectangle
# given in twips relative to the main window's client area.
main_point() {
  local client dpi
  client=$(driver client "$CAPTION") || fail "no main window"
  dpi=$(value dpi "$client")
  echo "$(($(value client_left "$client") + ($1 + $3 / 2) * dpi / 1440))" \
    "$(($(value client_top "$client") + ($2 + $4 / 2) * dpi / 1440))"
}

# click_main BUTTON LEFT TOP WIDTH HEIGHT: a click (1 left, 3 right) on the main window.
click_main() {
  local x y
  read -r x y <<<"$(main_point "$2" "$3" "$4" "$5")"
  xdotool mousemove "$x" "$y" click "$1"
}

# The clipboard clip button i (Ctrlframe(0) at 60,90 holds ctrlclips(i) at 390,240*(i+1)).
click_clip_button() {  # BUTTON INDEX
  click_main "$1" 450 $((90 + 240 * ($2 + 1))) 2985 270
}
# The "User Options" button (Frame2(0) at 7590,90 holds it at 150,1860).
click_user_options() { click_main 1 7740 1950 1515 315; }
# The "About" button (at 750,300 in Frame2(0)).
click_about() { click_main 1 8340 390 915 345; }

# minimize_kipstash: the main window minimised, as its caption button does.
minimize_kipstash() {
  driver syscommand "$CAPTION" minimize >/dev/null || fail "no window '$CAPTION' to minimise"
  driver wait-state "$CAPTION" minimized 5 >/dev/null || fail "Kipstash did not minimise"
}

# bring_up_from_notepad: from notepad, Shift+Insert (the default activation key) brings the
# minimised main window up, in front.
bring_up_from_notepad() {
  minimize_kipstash
  focus_notepad
  xdotool key shift+Insert
  driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Kipstash did not come up"
  for _ in $(seq 50); do
    [ "$(value foreground "$(driver wait-window "$CAPTION" 1)")" = yes ] && return 0
    sleep 0.1
  done
  fail "Kipstash is not in front"
}

# control MARKER CONTROL [SECONDS]: waits for a window showing MARKER and describes its
# CONTROL (see the driver's "control" command).
control() {
  driver control "$1" "$2" "${3:-30}" || fail "no control '$2' in a window showing '$1'"
}

# click_window_control MARKER CONTROL [BUTTON]
click_window_control() {
  local info
  info=$(control "$1" "$2")
  xdotool mousemove "$(value x "$info")" "$(value y "$info")" click "${3:-1}"
}

# wait_focus MARKER CONTROL: waits until CONTROL has the keyboard focus, in front.
wait_focus() {
  local info
  for _ in $(seq 50); do
    info=$(control "$1" "$2" 5)
    [ "$(value focused "$info")" = yes ] && [ "$(value focused_window "$info")" = yes ] && return 0
    sleep 0.1
  done
  fail "'$2' has no focus"
}

# dismiss_welcome: the welcome window of a first start, closed with its OK button.
dismiss_welcome() {
  click_window_control "Welcome to Kipstash" OK
  driver control-gone "Welcome to Kipstash" 20 >/dev/null || fail "the welcome window stayed"
}

# window_place MARKER: "LEFT TOP RIGHT BOTTOM" of the window showing MARKER.
window_place() {
  local info
  info=$(control "$1" -)
  echo "$(value window_left "$info") $(value window_top "$info")" \
    "$(value window_right "$info") $(value window_bottom "$info")"
}

# pixel_at X Y: the colour of a screen pixel as RRGGBB (uppercase hex).
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1 | tr 'a-f' 'A-F'
}

# clip_button_colour INDEX: the colour of an empty clipboard clip button, at its right end.
clip_button_colour() {
  local x y
  read -r x y <<<"$(main_point $((450 + 2985 - 300)) $((90 + 240 * ($1 + 1))) 200 270)"
  pixel_at "$x" "$y"
}

# wait_settings_byte OFFSET HEX FOLDER: waits until the settings file holds HEX at OFFSET.
wait_settings_byte() {
  local got=""
  for _ in $(seq 50); do
    got=$(od -An -tx1 -j"$1" -N1 "$3/DivUrizs.ini" 2>/dev/null | tr -d ' \n')
    [ "$got" = "$2" ] && return 0
    sleep 0.1
  done
  fail "settings byte $1: expected $2, got '$got'"
}
