#!/usr/bin/env bash
# Every test of Kipstash: the native suite, the Windows suite under Wine (the same behaviour
# tests plus the tests of the Win32 backend) and the end-to-end scenarios in e2e/.
# Installs what it needs first. Ends with "N passed, N failed", counting suites and scenarios.
set -uo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=0
summary=()

finish() {
  echo
  echo "== summary"
  local line
  for line in "${summary[@]}"; do echo "$line"; done
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

# run NAME TIMEOUT COMMAND...: one suite or scenario, timed.
run() {
  local name=$1 limit=$2
  shift 2
  echo
  echo "== $name"
  local start=$SECONDS status=0
  timeout --kill-after=10 "$limit" "$@" </dev/null || status=$?
  local took=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    summary+=("ok      $name (${took} s)")
  else
    failed=$((failed + 1))
    [ "$status" -eq 124 ] && echo "$name: timed out after $limit"
    summary+=("FAILED  $name (${took} s, exit $status)")
  fi
  echo "== $name: $([ "$status" -eq 0 ] && echo passed || echo FAILED) in ${took} s"
}

if ! scripts/setup.sh; then
  echo "setup failed"
  failed=$((failed + 1))
  finish
fi

start=$SECONDS
if ! scripts/build.sh; then
  failed=$((failed + 1))
  summary+=("FAILED  build")
  finish
fi
summary+=("ok      build ($((SECONDS - start)) s)")

run "native suite" 10m build/native/tests/kip_tests --gtest_brief=1
# Every reader of stored data under libFuzzer for a few seconds (scripts/fuzz.sh SECONDS
# runs them for longer).
run "fuzz (5 s per harness)" 10m scripts/fuzz.sh 5

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kip_wine_cleanup EXIT
trap 'kip_wine_cleanup; exit 130' INT TERM
if ! kip_xvfb_start || ! kip_wine_prefix; then
  failed=$((failed + 1))
  summary+=("FAILED  Wine set-up")
  finish
fi
export KIP_E2E_DRIVER="$PWD/build/win32/e2e/kip_e2e_driver.exe"
export KIP_EXE="$PWD/build/win32/Kipstash.exe"
export KIP_SHOTS="$PWD/build/e2e-shots"
mkdir -p "$KIP_SHOTS"

run "windows suite" 15m wine build/win32/tests/kip_tests.exe --gtest_brief=1
# Each scenario starts with a Wine session of its own.
wineserver -k 2>/dev/null || true

for scenario in e2e/*.sh; do
  run "e2e $(basename "$scenario" .sh)" 5m bash "$scenario"
  wineserver -k 2>/dev/null || true
done

finish
