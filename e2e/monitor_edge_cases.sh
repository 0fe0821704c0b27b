#!/usr/bin/env bash
# What the monitor leaves alone or waits for: content its owner marks private is not
# captured, and a copy whose owner keeps the clipboard open is captured on the first tick
# after the clipboard is free.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"

driver set-text "ordinary" >/dev/null
wait_clip_count "$folder" 1 10

for private in "Clipboard Viewer Ignore:01" "ExcludeClipboardContentFromMonitorProcessing:01" \
               "CanIncludeInClipboardHistory:00000000"; do
  driver copy-marked "secret password" "${private%%:*}" "${private##*:}" >/dev/null
  quiet_for 2.5
  expect "private copy (${private%%:*}) not captured" "$(clip_count "$folder")" 1
  expect "private copy (${private%%:*}) not stamped" \
    "$(driver formats | grep -c DivUrizsxx || true)" 0
done
if grep -l -a -F "secret password" "$folder"/Kip* >/dev/null 2>&1; then
  fail "the private text reached a file"
fi
echo "ok: the private text is in no file"

# Kept open for four seconds: no tick can read it meanwhile. The count is read only while
# the holder still holds the clipboard (it says so before it lets go).
held="$folder/../held.out"
wine "$KIP_E2E_DRIVER" hold-copy "held open" 4 >"$held" 2>/dev/null &
holder=$!
wait_for 10 'grep -q holding=yes "$held" 2>/dev/null' || true
grep -q holding=yes "$held" || fail "the clipboard was not held"
quiet_for 2
count=$(clip_count "$folder")
kill -0 "$holder" 2>/dev/null || fail "the holder let go before the check"
expect "nothing captured while the clipboard is held" "$count" 1
wait "$holder"
wait_clip_count "$folder" 2 3
slot_has "$folder" 1 "held open" || fail "Kiptemp.1 does not hold the copy"
echo "monitor edge cases: all checks passed"
