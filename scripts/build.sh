#!/usr/bin/env bash
# Builds Kipstash twice: natively (build/native: the behaviour and its tests) and for 32-bit
# Windows (build/win32: Kipstash.exe, the Windows test binary and the end-to-end driver).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KIP_JOBS:-2}
build_type=${KIP_BUILD_TYPE:-Release}

configure() {  # build-dir, extra cmake arguments...
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
  fi
}

start=$SECONDS
# The benchmarks are built too (scripts/bench.sh runs them), so that a change that breaks
# them fails here.
configure build/native -DKIP_BUILD_BENCH=ON
cmake --build build/native -j"$jobs"
echo "build: native took $((SECONDS - start)) s"

start=$SECONDS
configure build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DKIP_BUILD_BENCH=ON
cmake --build build/win32 -j"$jobs"
echo "build: win32 took $((SECONDS - start)) s"
