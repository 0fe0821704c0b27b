#!/usr/bin/env bash
# A second Kipstash started from the folder of a running one: it brings the first copy back
# (restored and in front) and ends at once, touching none of the files.
source "$(dirname "$0")/lib/common.sh"

folder=$(fresh_folder)
start_kipstash "$folder"
first=$(value handle "$(wait_for_main_window 60)")
wait_for 10 '[ -f "$folder/HotPages.dat" ]' || true

driver syscommand "$CAPTION" minimize >/dev/null || fail "cannot minimise the first copy"
driver wait-state "$CAPTION" minimized 10 >/dev/null || fail "the first copy did not minimise"

snapshot() {
  (cd "$folder" && find . -maxdepth 1 -type f -printf '%f %s %T@\n' | sort && sha256sum -- * | sort)
}
before=$(snapshot)

(cd "$folder" && exec wine Kipstash.exe >/dev/null 2>&1) &
second=$!
for ((waited = 0; waited < 200; waited++)); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
  fail "the second copy is still running after 20 s"
fi
status=0
wait "$second" || status=$?
expect "exit code of the second copy" "$status" 0

info=$(driver wait-state "$CAPTION" normal 10) || fail "the first copy was not restored: $info"
echo "$info"
expect "the window in front is the first copy's" "$(value handle "$info")" "$first"
expect "first copy in front" "$(value foreground "$info")" yes
expect "first copy visible" "$(value visible "$info")" yes
expect "files untouched" "$(snapshot)" "$before"

screenshot second_copy
echo "second copy: all checks passed"
