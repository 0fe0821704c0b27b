#!/usr/bin/env bash
# Screenshots of Kipstash's viewer and dialogs under Wine, for a person to look at:
#   build/screenshots/welcome.png   the welcome window of a first start
#   build/screenshots/viewer.png    the viewer on a hotkey clip of text and a picture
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
# shellcheck source=e2e/lib/common.sh
source e2e/lib/common.sh
trap kip_wine_cleanup EXIT  # this script's Xvfb and prefix, not only the Wine session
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
# Hotkey clip A: a letter as text and a picture beside it.
records=$(title_record_hex "Letter to Ann" 1)
for ((i = 1; i < 23; i++)); do records+=$(title_record_hex "" 0); done
write_hex "$folder/KipHot0.dat" "$records"
letter="Dear Ann, thank you for the notes from Monday's meeting. Kind regards, Bob"
length=$(printf '%08x' $((${#letter} + 1)))
write_hex "$folder/Kiphot0.0" "ffffffff02000000""01000000""00000000""${length:6:2}${length:4:2}${length:2:2}${length:0:2}$(hex_text "$letter")00""08000000""00000000""03000000""$(hex_text dib)"

(cd "$folder" && wine explorer /desktop="$KIP_DESKTOP" Kipstash.exe >/dev/null 2>&1 &)
control "Welcome to Kipstash" OK 60 >/dev/null
shoot welcome "Welcome to Kipstash"
click_window_control "Welcome to Kipstash" OK
driver control-gone "Welcome to Kipstash" 20 >/dev/null
driver wait-state "$CAPTION" normal 30 >/dev/null || fail "no main window"

bring_up() {
  driver syscommand "$CAPTION" restore >/dev/null || true
  driver wait-state "$CAPTION" normal 10 >/dev/null || fail "Kipstash did not come up"
}
bring_up
# altclips(0): Ctrlframe(1) at 3660,90 holds it at 405,240.
click_control 3 $(altclips_rect 0)  # the first hotkey clip button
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

bring_up
click_user_options
control "Colors" OK 10 >/dev/null
shoot options "Colors"
click_window_control "Colors" OK
driver control-gone "Colors" 10 >/dev/null

bring_up
click_about
control "Version 2.11" OK 10 >/dev/null
shoot about "Version 2.11"
click_window_control "Version 2.11" OK
driver control-gone "Version 2.11" 10 >/dev/null

driver post-close "$CAPTION" >/dev/null || true
driver wait-gone "$CAPTION" 10 >/dev/null || true
