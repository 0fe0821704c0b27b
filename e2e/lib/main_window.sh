# The main window's controls on the screen, for scenarios that click and drag them. Each
# rectangle is the control's place in twips relative to the window's client area (its
# container's place plus its own, from the window's layout); the driver tells where the
# client area is and at what DPI it is laid out.

# control_point LEFT TOP WIDTH HEIGHT: prints "X Y", the screen point of the centre.
control_point() {
  local client dpi
  client=$(driver client "$CAPTION") || fail "no main window to point into"
  dpi=$(value dpi "$client")
  echo "$(($(value client_left "$client") + ($1 + $3 / 2) * dpi / 1440))" \
    "$(($(value client_top "$client") + ($2 + $4 / 2) * dpi / 1440))"
}

# Rectangles (window-relative twips) of the controls the scenarios use.
ctrlclips_rect() { echo "$((60 + 390)) $((90 + 240 * ($1 + 1))) 2985 270"; }
altclips_rect() { echo "$((3660 + 405)) $((90 + 240 * ($1 + 1))) 2985 270"; }
HotCheck_rect() { echo "$((3660 + 3480)) $((90 + 240 * ($1 + 1))) 175 255"; }
TrashLabel0_rect() { echo "$((60 + 120)) $((90 + 420)) 3252 288"; }
HotPageChange_rect() { echo "$((3660 + 2670)) $((90 + 5850)) 1005 285"; }
Hotpagename_rect() { echo "$((3660 + 150)) $((90 + 5850)) 2445 285"; }
Helpbutton_rect() { echo "$((7590 + 150)) $((90 + 900)) 1515 315"; }

# click_control BUTTON LEFT TOP WIDTH HEIGHT (xdotool's button: 1 left, 3 right)
click_control() {
  local x y
  read -r x y <<<"$(control_point "$2" "$3" "$4" "$5")"
  xdotool mousemove "$x" "$y" click "$1"
}

# drag_control BUTTON FROM_RECT... TO_RECT... (four numbers each): press on the first
# control, move in steps well past the start distance, release over the second.
drag_control() {
  local button=$1 x y tx ty step
  read -r x y <<<"$(control_point "$2" "$3" "$4" "$5")"
  read -r tx ty <<<"$(control_point "$6" "$7" "$8" "$9")"
  xdotool mousemove "$x" "$y" mousedown "$button"
  for step in 1 2 3 4 5 6 7 8; do
    # Input pacing, as a hand moves: each step is a real pointer event.
    xdotool mousemove "$((x + (tx - x) * step / 8))" "$((y + (ty - y) * step / 8))"
    sleep 0.05
  done
  xdotool mouseup "$button"
}

# click_in_kipstash BUTTON RECT...: a click on a control of the main window, brought up and
# in front first; the click must leave it in front (the keys typed next are for it).
click_in_kipstash() {
  local attempt
  for attempt in 1 2 3; do
    bring_up_kipstash
    click_control "$@"
    [ "$(value foreground "$(driver wait-window "$CAPTION" 1)")" = yes ] && return 0
    echo "(Kipstash lost the front to another window: once more)"
  done
  fail "Kipstash does not stay in front"
}

# bring_up_kipstash: the main window restored and in front.
bring_up_kipstash() {
  driver syscommand "$CAPTION" restore >/dev/null || fail "no window '$CAPTION'"
  driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Kipstash did not come up"
  wait_kipstash_in_front
}

# wait_kipstash_in_front: waits until the main window is the foreground window.
wait_kipstash_in_front() {
  wait_for 10 '[ "$(value foreground "$(driver wait-window "$CAPTION" 1)")" = yes ]' ||
    fail "Kipstash is not in front"
}

# title_of FILE SLOT: the right-trimmed title of a title record (64-byte records; the title
# follows 14 bytes; a clipboard title file starts with a 2-byte count).
title_of() {
  local offset=$((64 * $2 + 14))
  case $1 in *Kiptemp.dat) offset=$((offset + 2)) ;; esac
  dd if="$1" bs=1 skip="$offset" count=50 2>/dev/null | sed 's/ *$//'
}
# connected_of FILE SLOT: a hotkey title record's Connected flag.
connected_of() {
  od -An -v -tu1 -N1 -j$((64 * $2 + 8)) "$1" | tr -d ' '
}
