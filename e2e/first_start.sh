#!/usr/bin/env bash
# Kipstash started for the first time in an empty folder: it creates its files with their
# default contents, stamps its marker on what is already on the clipboard without disturbing
# it, and shows its window at the top-left corner.
source "$(dirname "$0")/lib/common.sh"

folder=$(fresh_folder)
text="copied before Kipstash started"
driver set-text "$text" >/dev/null || fail "cannot place text on the clipboard"

start_kipstash "$folder"
info=$(wait_for_main_window 60)
echo "$info"

# The settings are written before the window appears; give a slow machine a moment more.
wait_for 10 '[ -f "$folder/HotPages.dat" ] && [ -f "$folder/DivUrizs.ini" ]' || true
expect_first_start_files "$folder"

# Settings: three colours, seven small numbers, the window's place and size as floats (left
# 0, top 4900, height, width - 4900), and a last number.
outer_width=$(value outer_width_twips "$info")
outer_height=$(value outer_height_twips "$info")
f32() { driver f32 "$1"; }
settings="ffff0000""00ffff00""00ff0000"
settings+="0000""0200""0100""ffff""0000""0000""0000"
settings+="$(f32 0)$(f32 4900)$(f32 "$outer_height")$(f32 $((outer_width - 4900)))"
settings+="0000"
expect "bytes of DivUrizs.ini" "$(hex_of "$folder/DivUrizs.ini")" "$settings"

# A blank title record: 8 zero bytes, a zero number, 4 zero bytes, 50 spaces.
blank="$(repeat_hex 00 8)0000$(repeat_hex 00 4)$(repeat_hex 20 50)"
expect "bytes of Kiptemp.dat" "$(hex_of "$folder/Kiptemp.dat")" "0000$(repeat_hex "$blank" 9)"
expect "bytes of KipHot0.dat" "$(hex_of "$folder/KipHot0.dat")" "$(repeat_hex "$blank" 23)"
expect "bytes of Kiplib0.dat" "$(hex_of "$folder/Kiplib0.dat")" "$(repeat_hex "$blank" 12)"

group_names() {  # COUNT: "Untitled Group N" padded with spaces to 50 bytes each
  local n
  for ((n = 1; n <= $1; n++)); do printf '%-50s' "Untitled Group $n"; done
}
expect "bytes of KipPages.dat" "$(hex_of "$folder/KipPages.dat")" "$(hex_text "$(group_names 15)")"
expect "bytes of HotPages.dat" "$(hex_of "$folder/HotPages.dat")" "$(hex_text "$(group_names 28)")"

marker=$(driver format-bytes DivUrizsxx) || fail "no DivUrizsxx format on the clipboard: $marker"
expect "marker bytes" "$(value bytes "$marker")" "$(hex_text ok)"
expect "text still on the clipboard" "$(value text "$(driver get-text)")" "$text"

expect "caption" "$(value caption "$info")" "$CAPTION"
expect "window left" "$(value left "$info")" 0
expect "window top" "$(value top "$info")" 0
expect "window state" "$(value state "$info")" normal
expect_no_failure_log "$folder"

screenshot first_start
echo "first start: all checks passed"
