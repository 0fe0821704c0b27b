#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, libFuzzer, address and undefined-behaviour sanitizers)
# in build/fuzz and runs each for SECONDS (default 5), one after the other, from the seed
# corpora in fuzz/corpus (the files of a first start and what follows it). New inputs that
# the fuzzer finds go to build/fuzz/corpus, crashes to build/fuzz/crashes. Prints the
# executions of each harness and their total; exits non-zero on any crash or sanitizer
# report.
#
#   scripts/fuzz.sh          # 5 s per harness (the test command)
#   scripts/fuzz.sh 600      # ten minutes per harness
#   scripts/fuzz.sh 60 fuzz_startup   # one harness
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
shift || true
build=build/fuzz
jobs=${KIP_JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIP_BUILD_FUZZ=ON -DKIP_BUILD_TESTS=OFF >/dev/null || exit 1
fi
cmake --build "$build" -j"$jobs" >/dev/null || { cmake --build "$build" -j1; exit 1; }

harnesses=("$@")
if [ "${#harnesses[@]}" -eq 0 ]; then
  harnesses=(fuzz_clip_file fuzz_title_files fuzz_group_names fuzz_settings fuzz_journal
             fuzz_migration fuzz_startup)
fi

mkdir -p "$build/crashes"
total=0
failed=0
for harness in "${harnesses[@]}"; do
  corpus="$build/corpus/$harness"
  mkdir -p "$corpus"
  log="$build/$harness.log"
  # The fuzzer writes what it learns to the first folder and reads the seeds from both.
  "$build/fuzz/$harness" "$corpus" "fuzz/corpus/$harness" -max_total_time="$seconds" \
    -max_len=70000 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$harness-" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  runs=${runs:-0}
  total=$((total + runs))
  if [ "$status" -eq 0 ]; then
    printf 'fuzz: %-18s %12d executions, no crash\n' "$harness" "$runs"
  else
    failed=$((failed + 1))
    printf 'fuzz: %-18s FAILED (exit %d), see %s\n' "$harness" "$status" "$log"
    grep -m 5 -E 'ERROR|runtime error|SUMMARY' "$log"
  fi
done
echo "fuzz: $total executions in total, $failed harness(es) failed"
[ "$failed" -eq 0 ]
