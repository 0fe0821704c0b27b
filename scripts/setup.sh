#!/usr/bin/env bash
# Installs what building and testing Kipstash needs on Debian 12. Quiet and quick when
# everything is already there; uses sudo only when not run as root.
set -euo pipefail

packages=(
  mingw-w64 g++-mingw-w64-i686           # the Windows cross-compiler
  wine wine32:i386 wine64 fonts-wine     # runs Kipstash.exe and the Windows tests
  xvfb xdotool imagemagick               # a display, keys and screenshots for Wine
  cmake make g++                         # the native build
  googletest libgtest-dev libgmock-dev   # test framework (sources for the Windows build)
  libbenchmark-dev
  clang libclang-rt-14-dev               # the fuzz harnesses: libFuzzer and the sanitizers
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

need_i386=0
dpkg --print-foreign-architectures | grep -qx i386 || need_i386=1

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ "$need_i386" -eq 0 ] && [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
echo "setup: installing ${missing[*]:-(i386 architecture only)}"
if [ "$need_i386" -eq 1 ]; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -qq
if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
echo "setup: done"
