#!/usr/bin/env bash
# A first start in an empty folder shows the welcome window before the main window; ticking
# "Do not show this screen on future startups." is saved at once, and the next start goes
# straight to the main window.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/windows.sh"

folder=$(fresh_folder)
KIP_KEEP_WELCOME=1 start_kipstash "$folder"
ok=$(control "Welcome to Kipstash" OK 60)
expect "OK has the focus" "$(value focused "$ok")" yes
main=$(driver wait-window "$CAPTION" 10) || fail "no main window"
expect "main window hidden meanwhile" "$(value visible "$main")" no
screenshot welcome
click_window_control "Welcome to Kipstash" "Do not show this screen on future startups."
wait_settings_byte 20 01 "$folder"
expect "ticked" "$(value checked "$(control "Welcome to Kipstash" "Do not show this screen on future startups.")")" yes
click_window_control "Welcome to Kipstash" OK
driver control-gone "Welcome to Kipstash" 10 >/dev/null || fail "OK did not close the welcome window"
driver wait-state "$CAPTION" normal 10 >/dev/null || fail "no main window after the welcome window"
wait_for 5 '[ "$(value visible "$(driver wait-window "$CAPTION" 1)")" = yes ]' || true
expect "main window shown" "$(value visible "$(driver wait-window "$CAPTION" 1)")" yes

driver post-close "$CAPTION" >/dev/null || fail "cannot close Kipstash"
driver wait-gone "$CAPTION" 10 >/dev/null || fail "Kipstash did not close"
start_kipstash "$folder"
wait_for 10 '[ "$(value visible "$(driver wait-window "$CAPTION" 1)")" = yes ]' || true
expect "main window shown at once" "$(value visible "$(driver wait-window "$CAPTION" 1)")" yes
driver control "Welcome to Kipstash" - 0 >/dev/null && fail "the welcome window came again"
expect_no_failure_log "$folder"
echo "welcome at first start: all checks passed"
