# Sourced by the scripts that run Windows programs: a display and a Wine prefix of their own.
#
#   source scripts/wine-env.sh
#   kip_xvfb_start        # a private Xvfb on a free display (sets DISPLAY)
#   kip_wine_prefix       # creates the prefix once (about 15-30 s), then reuses it
#   ...wine ...
#   kip_wine_cleanup      # ends this prefix's Wine processes and our Xvfb; safe to call twice
#
# Every Windows program of the prefix runs in one Wine virtual desktop named "Kipstash"
# (1024x768), which gives windows a manager: minimise, restore and focus behave as on
# Windows, and a program started with `wine explorer /desktop=Kipstash,1024x768 X` joins the
# same desktop, so all of them see each other's windows.

KIP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${KIP_WINEPREFIX:-$KIP_ROOT/build/wine/prefix}
export WINEARCH=win32           # Kipstash is a 32-bit program; a 32-bit prefix needs no WoW64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts
export KIP_DESKTOP="Kipstash,1024x768"
KIP_XVFB_PID=""

kip_xvfb_start() {
  local display_file
  display_file=$(mktemp)
  # Xvfb picks a free display itself and tells which one when it is ready.
  Xvfb -displayfd 3 -screen 0 "${KIP_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  KIP_XVFB_PID=$!
  local waited=0
  while [ ! -s "$display_file" ]; do
    if ! kill -0 "$KIP_XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
      echo "wine-env: Xvfb did not start" >&2
      rm -f "$display_file"
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  rm -f "$display_file"
}

kip_wine_prefix() {
  local marker="$WINEPREFIX/.kipstash-ready"
  if [ -f "$marker" ]; then return 0; fi
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  local start=$SECONDS
  wineboot -i >/dev/null 2>&1
  # Debian's Wine does not find the fonts of fonts-wine by itself (without Marlett the
  # caption buttons show as letters in screenshots); the prefix's font folder is searched.
  if [ -d /usr/share/wine/fonts ]; then
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  fi
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Kipstash /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Kipstash /d 1024x768 /f >/dev/null 2>&1
  # The desktop setting is read when a Wine session starts, and the registry is saved when
  # one ends: let this one end by itself.
  wineserver -w 2>/dev/null || true
  touch "$marker"
  echo "wine-env: Wine prefix made in $((SECONDS - start)) s"
}

kip_wine_cleanup() {
  # Only this prefix's Wine session, and only the Xvfb we started.
  wineserver -k 2>/dev/null || true
  if [ -n "$KIP_XVFB_PID" ]; then
    kill "$KIP_XVFB_PID" 2>/dev/null || true
    wait "$KIP_XVFB_PID" 2>/dev/null || true
    KIP_XVFB_PID=""
  fi
}
