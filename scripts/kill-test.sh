#!/usr/bin/env bash
# The long kill test: Kipstash under Wine killed at random moments 200 times (or as many as
# given) while it captures copies of 1 KB to 16 MB; every restart is judged. The test
# command runs a short version (10 kills) as the scenario e2e/kill_test.sh.
#   scripts/kill-test.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
KIP_KILL_CYCLES=${1:-200} exec bash e2e/kill_test.sh
