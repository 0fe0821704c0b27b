#!/usr/bin/env bash
# The capture against the least work that could do its job, the restore, fast copies, the
# user-interface thread's longest stall and the idle cost: natively over the simulated
# clipboard, then under Wine over the real one. KIP_IDLE_SECONDS (default 60) sets how long
# the idle cost is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/bench-native -DKIP_BUILD_BENCH=ON -DKIP_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench-native -j2 --target kip_bench >/dev/null
cmake -S . -B build/bench-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
  -DKIP_BUILD_BENCH=ON -DKIP_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench-win32 -j2 --target kip_bench >/dev/null

build/bench-native/bench/kip_bench
echo
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kip_wine_cleanup EXIT
kip_xvfb_start
kip_wine_prefix
wine build/bench-win32/bench/kip_bench.exe "${KIP_IDLE_SECONDS:-60}" 2>/dev/null | tr -d '\r'
