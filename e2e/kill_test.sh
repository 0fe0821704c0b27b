#!/usr/bin/env bash
# The kill test: Kipstash is killed at random moments (TerminateProcess: none of its own
# code runs any more) while it captures copies of random sizes, 1 KB to 16 MB, and is
# started again each time. After every restart the folder is judged (e2e/check): nothing
# half-written or staged left over, the count and titles agreeing with the clip files,
# every clip byte-exact to the copy it names, and no clip known to be stored lost. At the
# end two clips are pasted and must come back byte-exact.
#
# KIP_KILL_CYCLES kills (default 10; scripts/kill-test.sh runs 200). KIP_KILL_SEED makes a
# run repeatable.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/clips.sh"

cycles=${KIP_KILL_CYCLES:-10}
RANDOM=${KIP_KILL_SEED:-$$}
check="$E2E_REPO/build/native/kip_folder_check"
[ -x "$check" ] || fail "no $check: run scripts/build.sh"

folder=$(fresh_folder)
stored="$folder/../kill_test.stored"
: >"$stored"
# Clips survive a restart (the list is cleared only by Ctrl+0); no welcome window.
settings=$(settings_hex 1)
write_hex "$folder/DivUrizs.ini" "${settings:0:40}0100${settings:44}"

# start_and_wait: starts Kipstash and waits until it shows its window (start-up done).
start_and_wait() {
  start_kipstash "$folder"
  local info=""
  wait_for 60 'info=$(driver wait-window "$CAPTION" 1) && [ "$(value visible "$info")" = yes ]' ||
    fail "Kipstash did not come up: $info"
}

# wait_idle: waits until the clipboard's content carries the marker. A copy whose capture a
# kill cut short is captured again after the restart; the marker is placed once it is
# stored, so from then on the program has nothing to do and the folder may be judged.
wait_idle() {
  wait_for 20 '[ "$(value bytes "$(driver format-bytes DivUrizsxx)")" = 6f6b ]' ||
    fail "the clipboard's content was not stamped"
}

seed=0
bytes=0
started=$SECONDS
for ((cycle = 1; cycle <= cycles; cycle++)); do
  start_and_wait
  wait_idle
  verdict=$("$check" "$folder" "$stored") || fail "after kill $((cycle - 1)): $verdict"
  # A copy of 1 KB to 16 MB, then a kill at a random moment within the next 2 s: before,
  # during or after its capture.
  seed=$((seed + 1))
  size=$(((1024 << (RANDOM % 15)) + RANDOM % 1024))
  bytes=$((bytes + size))
  # Every other kill is aimed: a watcher waits for the capture's working file or the step's
  # journal to appear and kills a random few microseconds after, inside the capture or the
  # step; the others fall at a random moment within 2 s of the copy.
  aimed=""
  if ((cycle % 2 == 0)); then
    files=("Kiptemp.tmp" "Kipjournal.dat")
    aimed="$folder/${files[$((RANDOM % 2))]}"
    watching="$folder/../kill_test.watching"
    wine "$KIP_E2E_DRIVER" kill-when "$CAPTION" "$(winepath -w "$aimed")" \
      "$(((RANDOM % 4) * (RANDOM % 2000)))" 8000 >"$watching" 2>/dev/null &
    watcher=$!
    # The watcher must be watching before the copy is made.
    wait_for 10 'grep -q watching= "$watching" 2>/dev/null' || true
    grep -q watching=yes "$watching" || fail "the kill could not be aimed"
  fi
  driver set-pattern "$seed" "$size" >/dev/null || fail "could not copy $size bytes"
  if [ -n "$aimed" ]; then
    wait "$watcher" || true
    driver wait-gone "$CAPTION" 0 >/dev/null || driver kill "$CAPTION" >/dev/null || true
  else
    sleep "$((RANDOM % 2)).$((RANDOM % 10))"
    driver kill "$CAPTION" >/dev/null || fail "could not kill Kipstash"
  fi
  driver wait-gone "$CAPTION" 20 >/dev/null || fail "Kipstash is still there after the kill"
  echo "kill $cycle: copy $seed of $size bytes; before it: $verdict"
done

start_and_wait
wait_idle
verdict=$("$check" "$folder" "$stored") || fail "after the last kill: $verdict"
echo "after the last kill: $verdict"
count=$(clip_count "$folder")
[ "$count" -gt 0 ] || fail "no clip stored in $cycles kills"
# The oldest and the newest clip pasted back, byte for byte (no copy is made meanwhile: it
# would be captured and move the list).
seeds=(${verdict#*seeds=})
for key in 1 "$count"; do
  want=${seeds[$((key - 1))]}
  xdotool key "ctrl+$key"
  pasted=""
  wait_for 10 'pasted=$(driver check-pattern); [ "$(value seed "$pasted")" = "$want" ]' || true
  expect "Ctrl+$key restores copy $want" "$(value seed "$pasted")" "$want"
  expect "Ctrl+$key restores copy $want byte-exact" "$(value pattern "$pasted")" yes
done
log="$folder/Kipstash-failures.log"
[ ! -f "$log" ] || cat "$log"
# Kills that cut a capture or a step short, as the starts after them found.
repairs=$( (grep -c "start-up repaired" "$log" 2>/dev/null) || true)
echo "kill test: $cycles kills (${repairs:-0} cut a capture or step short), $seed copies," \
  "$((bytes / 1048576)) MB, $((SECONDS - started)) s: nothing lost"
