# Shared by the scenarios that use Kipstash's own windows: the main window's controls by
# their place in twips, and the viewer's and dialogs' controls found by what they show,
# clicked with real mouse input.

# shellcheck source=e2e/lib/main_window.sh
source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

# click_clip_button BUTTON INDEX: a click on the clipboard clip button INDEX.
# shellcheck disable=SC2046  # the rectangle is four words
click_clip_button() { click_control "$1" $(ctrlclips_rect "$2"); }
# The "User Options" button (Frame2(0) at 7590,90 holds it at 150,1860).
click_user_options() { click_control 1 7740 1950 1515 315; }
# The "About" button (at 750,300 in Frame2(0)).
click_about() { click_control 1 8340 390 915 345; }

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
  wait_kipstash_in_front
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
  read -r x y <<<"$(control_point $((450 + 2985 - 300)) $((90 + 240 * ($1 + 1))) 200 270)"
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
