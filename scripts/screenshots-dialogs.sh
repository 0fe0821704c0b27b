#!/usr/bin/env bash
# Screenshots of Kipstash's viewer and dialogs under Wine, for a person to look at:
#   build/screenshots/welcome.png   the welcome window of a first start
#   build/screenshots/viewer.png    the viewer on a clipboard clip copied in notepad
#   build/screenshots/warning.png   the warning that editing keeps only the text
#   build/screenshots/options.png   the options dialog
#   build/screenshots/about.png     the about box
# Builds first when needed. Uses an Xvfb and a Wine prefix of its own
# (build/wine/shots-dialogs-prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

[ -f build/win32/Kipstash.exe ] && [ -f build/win32/e2e/kip_e2e_driver.exe ] || scripts/build.sh

export KIP_WINEPREFIX="$repo/build/wine/shots-dialogs-prefix"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kip_wine_cleanup EXIT
kip_xvfb_start
kip_wine_prefix

# The scenarios' helpers, with their own names for this run.
export KIP_E2E_DRIVER="$repo/build/win32/e2e/kip_e2e_driver.exe"
export KIP_EXE="$repo/build/win32/Kipstash.exe"
export KIP_SHOTS="$repo/build/screenshots"
mkdir -p "$KIP_SHOTS"
E2E_REPO=$repo
E2E_NAME=screenshots-dialogs
CAPTION=" Kipstash"
driver() { wine "$KIP_E2E_DRIVER" "$@" 2>/dev/null | tr -d '\r'; }
value() { sed -n "s/^$1=//p" <<<"$2" | head -n 1; }
fail() { echo "screenshots: $*" >&2; exit 1; }
screenshot() { import -window root "$KIP_SHOTS/$1-desktop.png" 2>/dev/null || true; }
# shellcheck source=e2e/lib/clips.sh
source e2e/lib/clips.sh
# shellcheck source=e2e/lib/windows.sh
source e2e/lib/windows.sh

# shoot NAME MARKER: the window showing MARKER, once it has finished painting.
shoot() {
  local l t r b previous="$KIP_SHOTS/.previous.png" i
  read -r l t r b <<<"$(window_place "$2")"
  local geometry="$((r - l))x$((b - t))+$l+$t"
  import -window root -crop "$geometry" +repage "$previous"
  for ((i = 0; i < 50; i++)); do
    sleep 0.1
    import -window root -crop "$geometry" +repage "$KIP_SHOTS/$1.png"
    cmp -s "$previous" "$KIP_SHOTS/$1.png" && break
    cp "$KIP_SHOTS/$1.png" "$previous"
  done
  rm -f "$previous"
  echo "screenshots: $KIP_SHOTS/$1.png"
}

folder="$repo/build/screenshots/dialogs-run"
rm -rf "$folder"
mkdir -p "$folder"
cp "$KIP_EXE" "$folder/"

(cd "$folder" && wine explorer /desktop="$KIP_DESKTOP" Kipstash.exe >/dev/null 2>&1 &)
control "Welcome to Kipstash" OK 60 >/dev/null
shoot welcome "Welcome to Kipstash"
click_window_control "Welcome to Kipstash" OK
driver control-gone "Welcome to Kipstash" 20 >/dev/null
driver wait-state "$CAPTION" normal 30 >/dev/null || fail "no main window"

(wine explorer /desktop="$KIP_DESKTOP" notepad >/dev/null 2>&1 &)
driver wait-window "Untitled - Notepad" 60 >/dev/null || fail "notepad did not start"
focus_notepad
xdotool type --delay 20 "Dear Ann, thank you for the notes from Monday's meeting."
xdotool key Return
xdotool type --delay 20 "Kind regards, Bob"
notepad_copy_all() { xdotool key ctrl+a; sleep 0.2; xdotool key ctrl+c; }
notepad_copy_all
wait_clip_count "$folder" 1 10

bring_up_from_notepad
click_clip_button 3 0
control "Clip Title" edit:0 10 >/dev/null
wait_focus "Clip Title" edit:1
shoot viewer "Clip Title"
click_window_control "Clip Title" edit:0
control "Warning" OK 10 >/dev/null
shoot warning "Warning"
click_window_control "Warning" OK
driver control-gone "Warning" 10 >/dev/null
click_window_control "Clip Title" Cancel
driver control-gone "Clip Title" 10 >/dev/null

click_user_options
control "Colors" OK 10 >/dev/null
shoot options "Colors"
click_window_control "Colors" OK
driver control-gone "Colors" 10 >/dev/null

click_about
control "Version 2.11" OK 10 >/dev/null
shoot about "Version 2.11"
click_window_control "Version 2.11" OK
driver control-gone "Version 2.11" 10 >/dev/null

driver post-close "$CAPTION" >/dev/null || true
driver wait-gone "$CAPTION" 10 >/dev/null || true
