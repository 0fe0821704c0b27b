#!/usr/bin/env bash
# Builds Kipstash and starts it under Wine, in a virtual desktop on this display (or on a
# private Xvfb when there is no display). It runs from build/run/, where it keeps its files.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh

mkdir -p build/run
cp build/win32/Kipstash.exe docs/Divuriz.hlp build/run/

# A prefix of its own, so that a test run cannot end this session.
export KIP_WINEPREFIX="$PWD/build/wine/run-prefix"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
if [ -z "${DISPLAY:-}" ]; then
  kip_xvfb_start
  trap kip_wine_cleanup EXIT
  echo "run: no display; Kipstash runs on Xvfb $DISPLAY (screenshot: DISPLAY=$DISPLAY import -window root shot.png)"
fi
kip_wine_prefix

driver=$PWD/build/win32/e2e/kip_e2e_driver.exe
cd build/run
echo "run: starting Kipstash from $PWD"
wine explorer /desktop="$KIP_DESKTOP" Kipstash.exe
# The desktop's explorer hands the program over and returns: stay while its window exists.
if wine "$driver" wait-window " Kipstash" 60 >/dev/null; then
  until wine "$driver" wait-gone " Kipstash" 3600 >/dev/null; do :; done
fi
echo "run: Kipstash has ended"
