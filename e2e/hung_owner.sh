#!/usr/bin/env bash
# A program that offers its copy only on request and then hangs holds up neither Kipstash's
# window nor a paste: Ctrl+1 pastes into notepad at once, or (when Wine's own clipboard
# thread is held up by the hung program too, which makes every OpenClipboard wait up to 5 s)
# not at all, never seconds later. Once the program answers again, pastes work as before.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

folder=$(fresh_folder)
start_kipstash_and_wait "$folder"
start_notepad
notepad_copy "steady"
wait_clip_count "$folder" 1 10
notepad_clear
wait_notepad_text "" 5

hang=8
hung=$(mktemp)
# Straight to the file, unbuffered: it says when it has copied, then hangs.
(wine "$KIP_E2E_DRIVER" hung-delayed-copy $hang >"$hung" 2>/dev/null &)
wait_for 5 'grep -q placed=yes "$hung"' || fail "the hung program could not copy"
copied=$(date +%s%N)

started=$(date +%s%N)
xdotool key ctrl+1
pasted_after=""
while [ $((($(date +%s%N) - copied) / 1000000)) -lt $(((hang + 2) * 1000)) ]; do
  if [ -z "$pasted_after" ] && [ "$(notepad_text)" = steady ]; then
    pasted_after=$((($(date +%s%N) - started) / 1000000))
  fi
  sleep 0.2
done
rm -f "$hung"
if [ -n "$pasted_after" ]; then
  [ "$pasted_after" -le 2500 ] || fail "Ctrl+1 pasted ${pasted_after} ms after the key: too late"
  echo "ok: Ctrl+1 pasted ${pasted_after} ms after the key, the copying program hung"
else
  expect "notepad's text (the paste was dropped, not delayed)" "$(notepad_text)" ""
fi

# The program answers again: a paste goes through as usual.
notepad_clear
wait_notepad_text "" 5
xdotool key ctrl+1
wait_notepad_text "steady" 5
echo "hung owner: all checks passed"
