#!/usr/bin/env bash
# A second Kipstash started from the folder of a running one, by the folder's long path and
# by its 8.3 short path: each brings the first copy back (restored and in front) and ends at
# once, touching none of the files.
source "$(dirname "$0")/lib/common.sh"

folder=$(fresh_folder)
start_kipstash "$folder"
first=$(value handle "$(wait_for_main_window 60)")
wait_for 10 '[ -f "$folder/HotPages.dat" ]' || true

snapshot() {
  (cd "$folder" && find . -maxdepth 1 -type f -printf '%f %s %T@\n' | sort && sha256sum -- * | sort)
}
before=$(snapshot)

long_exe=$(winepath -w "$folder/Kipstash.exe" 2>/dev/null)
short_folder=$(driver short-path "$(winepath -w "$folder" 2>/dev/null)") ||
  fail "the folder has no short path"
short_exe="$short_folder\\Kipstash.exe"
[ "$short_exe" != "$long_exe" ] || fail "the short path is the long one: $short_exe"

# second_start HOW EXE: minimises the first copy, starts EXE and checks the outcome.
second_start() {
  local how=$1 exe=$2
  driver syscommand "$CAPTION" minimize >/dev/null || fail "cannot minimise the first copy"
  driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "the first copy did not minimise"

  (cd "$folder" && exec wine "$exe" >/dev/null 2>&1) &
  local second=$! status=0
  wait_for 20 '! kill -0 "$second" 2>/dev/null' ||
    fail "the second copy ($how) is still running after 20 s"
  wait "$second" || status=$?
  expect "exit code of the second copy ($how)" "$status" 0

  local info
  info=$(driver wait-state "$CAPTION" normal 10) || fail "the first copy was not restored ($how): $info"
  echo "$info"
  expect "the window in front is the first copy's ($how)" "$(value handle "$info")" "$first"
  expect "first copy in front ($how)" "$(value foreground "$info")" yes
  expect "first copy visible ($how)" "$(value visible "$info")" yes
  expect "files untouched ($how)" "$(snapshot)" "$before"
}

second_start "long path" "$long_exe"
second_start "short path $short_exe" "$short_exe"
expect "running copies" "$(value processes "$(driver count "$CAPTION" Kipstash.exe)")" 1

screenshot second_copy
echo "second copy: all checks passed"
