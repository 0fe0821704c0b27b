#!/usr/bin/env bash
# Bold text copied in wordpad is kept with its "Rich Text Format" data, and Ctrl+1 puts it
# back on the clipboard with that data and the marker, so wordpad pastes it bold again.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"
source "$(dirname "$0")/lib/wordpad.sh"

# int32_at FILE OFFSET
int32_at() {
  od -An -t d4 -j "$2" -N4 "$1" | tr -d ' '
}

# clip_entries FILE: the formats a clip file keeps, one per line: "ID SIZE OFFSET NAME", with
# OFFSET where the data starts (NAME is empty for predefined formats).
clip_entries() {
  local file=$1 offset=8 count id length name size i
  [ "$(int32_at "$file" 0)" = -1 ] || fail "$file does not start with -1"
  count=$(int32_at "$file" 4)
  for ((i = 0; i < count; i++)); do
    id=$(int32_at "$file" "$offset")
    length=$(int32_at "$file" $((offset + 4)))
    name=$(tail -c +$((offset + 9)) "$file" | head -c "$length")
    size=$(int32_at "$file" $((offset + 8 + length)))
    echo "$id $size $((offset + 12 + length)) $name"
    offset=$((offset + 12 + length + size))
  done
  [ "$offset" = "$(stat -c %s "$file")" ] || fail "$file: entries end at $offset, not at its end"
}

word=kipbold
folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_wordpad

# The first clip: the word, bold. A fresh document has no bold yet: Ctrl+B turns it on for
# the selected word.
copy_bold_in_wordpad "$word"
wait_clip_count "$folder" 1 10

rtf_id=$(rtf_id)
[ -n "$rtf_id" ] || fail "wordpad's copy offers no '$RTF'"
entry=$(clip_entries "$folder/Kiptemp.0" | grep " $RTF\$") || fail "Kiptemp.0 keeps no '$RTF'"
read -r id size offset _ <<<"$entry"
expect "stored id of '$RTF' (this session's)" "$id" "$rtf_id"
tail -c +$((offset + 1)) "$folder/Kiptemp.0" | head -c "$size" | bold_in_rtf "$word" ||
  fail "the stored rich text does not hold '$word' in bold"
echo "ok: Kiptemp.0 keeps the rich text of '$word' in bold"
# Every format wordpad placed is kept, in its order; the ANSI and OEM text the system makes
# up from the Unicode text are not.
expect "formats kept in Kiptemp.0" "$(clip_entries "$folder/Kiptemp.0" | awk '{print $1}' | tr '\n' ' ')" \
  "$(driver formats | grep -v DivUrizsxx | sed -n 's/^format=\([0-9]*\).*/\1/p' | grep -vx '1\|7' | tr '\n' ' ')"

# A second clip, so that Ctrl+1 picks the older one: a word typed over the selection with
# bold turned off again, which leaves the emptied document without bold for the paste below.
xdotool key ctrl+a ctrl+b
xdotool type --delay 20 "other"
xdotool key ctrl+a ctrl+c
wait_clip_count "$folder" 2 10
entry=$(clip_entries "$folder/Kiptemp.1" | grep " $RTF\$") || fail "Kiptemp.1 keeps no '$RTF'"
read -r id size offset _ <<<"$entry"
if tail -c +$((offset + 1)) "$folder/Kiptemp.1" | head -c "$size" | bold_in_rtf other; then
  fail "the second copy is bold: wordpad would paste anything bold"
fi

xdotool key ctrl+a Delete
xdotool key ctrl+1
driver wait-state "$CAPTION" minimized 5 >/dev/null || fail "Kipstash did not minimise after Ctrl+1"
rtf_on_clipboard | bold_in_rtf "$word" || fail "no bold '$word' in the restored rich text"
echo "ok: Ctrl+1 restores the rich text of '$word' in bold"
expect "plain text restored" "$(value text "$(driver get-text)")" "$word"
expect "marker on the restored clipboard" "$(value bytes "$(driver format-bytes DivUrizsxx)")" \
  "$(hex_text ok)"
# Two monitor ticks: the restored clip is not taken for a new copy.
quiet_for 2.2
expect "clip count after the restore" "$(clip_count "$folder")" 2

paste_in_wordpad_expect_bold "$word" rich_text_roundtrip
echo "ok: wordpad pastes '$word' in bold"
echo "rich text roundtrip: all checks passed"
