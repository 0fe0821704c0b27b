#!/usr/bin/env bash
# Bold text copied in wordpad, kept across a restart of the whole Wine session (as across a
# Windows restart): the new session numbers its registered formats anew, and Ctrl+1 still
# restores the "Rich Text Format" data under that name, so wordpad pastes the text bold.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/wordpad.sh"


# le32 NUMBER: its 4 little-endian bytes, as hex.
le32() {
  printf '%02x%02x%02x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255))
}

word=keepsbold
folder=$(fresh_folder)
# Only Ctrl+0 empties the list, and the list survives a restart.
write_hex "$folder/DivUrizs.ini" "$(settings_hex 1)"

start_kipstash_and_wait "$folder"
start_wordpad
copy_bold_in_wordpad "$word"
wait_clip_count "$folder" 1 10
first_id=$(rtf_id)
[ -n "$first_id" ] || fail "wordpad's copy offers no '$RTF'"
# The entry's head: the number, the name's length (16) and the name.
hex_of "$folder/Kiptemp.0" | grep -q "$(le32 "$first_id")10000000$(hex_text "$RTF")" ||
  fail "Kiptemp.0 keeps no '$RTF' numbered $first_id"
echo "ok: Kiptemp.0 keeps '$RTF' with this session's number, $first_id"

# Kipstash closed as at a shutdown, then the whole Wine session ends.
driver post-close "$CAPTION" >/dev/null || fail "cannot close Kipstash"
driver wait-gone "$CAPTION" 10 >/dev/null || fail "Kipstash did not close"
# The number a new session gives "Rich Text Format" depends on the order in which its
# programs register names while it starts up: it may happen to be the old one. Then another
# session, until it differs.
second_id=""
for _ in 1 2 3 4 5; do
  wineserver -k
  wineserver -w
  second_id=$(value format "$(driver format-bytes "$RTF")")
  [ "$second_id" != "$first_id" ] && break
  echo "(the new session gave '$RTF' the old number $first_id: one more)"
done
echo "'$RTF': $first_id in the first session, $second_id in the second"
if [ -z "$second_id" ] || [ "$second_id" = "$first_id" ]; then
  fail "'$RTF' keeps number $first_id in every new session: the restart proves nothing"
fi
echo "ok: the new session numbers '$RTF' differently"

start_kipstash_and_wait "$folder"
expect "clips kept across the restart" "$(clip_count "$folder")" 1
start_wordpad
xdotool key ctrl+1
driver wait-state "$CAPTION" minimized 5 >/dev/null || fail "Kipstash did not minimise after Ctrl+1"
expect "number of the restored '$RTF'" "$(rtf_id)" "$second_id"
rtf_on_clipboard | bold_in_rtf "$word" || fail "no bold '$word' in the restored rich text"
echo "ok: Ctrl+1 restores the rich text of '$word' in bold"
expect "marker on the restored clipboard" "$(value bytes "$(driver format-bytes DivUrizsxx)")" \
  "$(hex_text ok)"

# The new document has no bold of its own.
paste_in_wordpad_expect_bold "$word" rich_text_after_restart
echo "ok: wordpad pastes '$word' in bold after the restart"
echo "rich text after restart: all checks passed"
