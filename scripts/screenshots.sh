#!/usr/bin/env bash
# Screenshots of Kipstash's main window under Wine, for a person to look at:
#   build/screenshots/main-96dpi.png       default colours, some clips filed
#   build/screenshots/bold-96dpi.png       with "Show clip names in bold."
#   build/screenshots/drag-96dpi.png       a hotkey clip being dragged: the trash is shown
#   build/screenshots/help-96dpi.png       the help window (F1)
#   ... and the same at 144 and 192 DPI (150 % and 200 % scaling).
# Builds first when needed. Uses an Xvfb and a Wine prefix of its own (build/wine/shots-prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

[ -f build/win32/Kipstash.exe ] && [ -f build/win32/e2e/kip_e2e_driver.exe ] || scripts/build.sh

export KIP_WINEPREFIX="$repo/build/wine/shots-prefix"
# Room for a desktop of 1024 x 768 at 200 %.
export KIP_XVFB_SCREEN=2048x1536x24
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kip_wine_cleanup EXIT
kip_xvfb_start
kip_wine_prefix

# The scenarios' helpers: files in the program's layouts, the driver.
export KIP_E2E_DRIVER="$repo/build/win32/e2e/kip_e2e_driver.exe"
export KIP_EXE="$repo/build/win32/Kipstash.exe"
shots="$repo/build/screenshots"
export KIP_SHOTS="$shots"
mkdir -p "$shots"
# shellcheck source=e2e/lib/common.sh
source e2e/lib/common.sh
trap kip_wine_cleanup EXIT  # this script's Xvfb and prefix, not only the Wine session
# shellcheck source=e2e/lib/clips.sh
source e2e/lib/clips.sh
caption=$CAPTION

# A folder with clips in every panel; BOLD=1 for bold titles.
prepare() {  # FOLDER BOLD
  local folder=$1 settings records i
  rm -rf "$folder"
  mkdir -p "$folder"
  cp build/win32/Kipstash.exe docs/Divuriz.hlp "$folder/"
  settings=$(settings_hex 1)  # the clipboard clips survive a restart
  # No welcome window (offset 20); bold titles (offset 24) as asked.
  settings="${settings:0:40}0100${settings:44:4}$(printf '%02x00' "$2")${settings:52}"
  write_hex "$folder/DivUrizs.ini" "$settings"
  records="0300"
  local clips=("Meeting notes for Monday" "https://example.org/kipstash" "Kind regards, Ann")
  for ((i = 0; i < 9; i++)); do
    if ((i < 3)); then
      records+=$(title_record_hex "${clips[$i]}" 0)
      write_hex "$folder/Kiptemp.$i" "$(text_clip_hex "${clips[$i]}")"
    else
      records+=$(title_record_hex "" 0)
    fi
  done
  write_hex "$folder/Kiptemp.dat" "$records"
  records=""
  local hot=("Greeting" "Street address" "" "Phone number")
  for ((i = 0; i < 23; i++)); do
    if ((i < 4)) && [ -n "${hot[$i]}" ]; then
      records+=$(title_record_hex "${hot[$i]}" $((i == 0 || i == 3)))
      write_hex "$folder/Kiphot0.$i" "$(text_clip_hex "${hot[$i]}")"
    else
      records+=$(title_record_hex "" 0)
    fi
  done
  write_hex "$folder/KipHot0.dat" "$records"
  records=$(title_record_hex "Signature" 0)
  write_hex "$folder/Kiplib0.0" "$(text_clip_hex "Signature")"
  for ((i = 1; i < 12; i++)); do records+=$(title_record_hex "" 0); done
  write_hex "$folder/Kiplib0.dat" "$records"
}

# The window's rectangle, and the screen point of a control's centre from its rectangle in
# twips relative to the client area.
window_geometry() {
  local info
  info=$(driver wait-window "$caption" 30) || fail "no main window"
  echo "$(( $(value right "$info") - $(value left "$info") ))x$(( $(value bottom "$info") - $(value top "$info") ))+$(value left "$info")+$(value top "$info")"
}
point_of() {  # LEFT TOP WIDTH HEIGHT (twips, window-relative)
  local client dpi
  client=$(driver client "$caption")
  dpi=$(value dpi "$client")
  echo "$(( $(value client_left "$client") + ($1 + $3 / 2) * dpi / 1440 )) $(( $(value client_top "$client") + ($2 + $4 / 2) * dpi / 1440 ))"
}

# A screenshot of the window once it has finished painting: two shots in a row alike.
shoot() {  # NAME [GEOMETRY]
  local geometry=${2:-$(window_geometry)} previous="$shots/.previous.png" i
  import -window root -crop "$geometry" +repage "$previous"
  for ((i = 0; i < 50; i++)); do
    sleep 0.1
    import -window root -crop "$geometry" +repage "$shots/$1.png"
    cmp -s "$previous" "$shots/$1.png" && break
    cp "$shots/$1.png" "$previous"
  done
  rm -f "$previous"
  echo "screenshots: $shots/$1.png"
}

# Waits until the window is up, in front and painted (its clip buttons are children).
start() {  # FOLDER
  (cd "$1" && wine explorer /desktop="$KIP_DESKTOP" Kipstash.exe >/dev/null 2>&1 &)
  driver wait-window "$caption" 60 >/dev/null || fail "Kipstash did not start"
  for _ in $(seq 100); do
    [ "$(value foreground "$(driver wait-window "$caption" 1)")" = yes ] && break
    sleep 0.1
  done
}

stop() {
  driver post-close "$caption" >/dev/null || true
  driver wait-gone "$caption" 10 >/dev/null || true
  wineserver -w 2>/dev/null || true
}

set_dpi() {  # DPI: Wine reads it, and the desktop's size, when its session starts
  local size="$((1024 * $1 / 96))x$((768 * $1 / 96))"
  wineserver -k 2>/dev/null || true  # this script's own prefix only
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Kipstash /d "$size" /f >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  # The same desktop, scaled: 1024 x 768 at 100 %.
  KIP_DESKTOP="Kipstash,$size"
}

for dpi in ${KIP_SHOT_DPIS:-96 144 192}; do
  set_dpi "$dpi"
  folder="$repo/build/screenshots/run"

  prepare "$folder" 0
  start "$folder"
  shoot "main-${dpi}dpi"
  # A hotkey clip (altclips(0): Ctrlframe(1) at 3660,90 plus 405,240, 2985 x 270) held with
  # the left button and moved: the trash covers the clipboard panel.
  read -r x y <<<"$(point_of $((3660 + 405)) $((90 + 240)) 2985 270)"
  xdotool mousemove "$x" "$y" mousedown 1
  for step in 1 2 3 4 5 6; do xdotool mousemove "$((x - step * 10))" "$((y + step * 5))"; sleep 0.05; done
  shoot "drag-${dpi}dpi"
  # Released outside the window: nothing is filed.
  xdotool mousemove 1000 700 mouseup 1
  # F1 opens the guide.
  xdotool key F1
  help=$(driver wait-window "Kipstash Help" 20) || fail "no help window"
  shoot "help-${dpi}dpi" "$(( $(value right "$help") - $(value left "$help") ))x$(( $(value bottom "$help") - $(value top "$help") ))+$(value left "$help")+$(value top "$help")"
  stop

  prepare "$folder" 1
  start "$folder"
  shoot "bold-${dpi}dpi"
  stop
done
set_dpi 96
