# Shared by the end-to-end scenarios. scripts/test.sh runs them inside its Xvfb and Wine
# prefix; run alone (bash e2e/first_start.sh, after scripts/build.sh), a scenario sets up
# both itself.
set -euo pipefail

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_NAME=$(basename "$0" .sh)

if [ -z "${KIP_E2E_DRIVER:-}" ]; then
  # shellcheck source=scripts/wine-env.sh
  source "$E2E_REPO/scripts/wine-env.sh"
  trap kip_wine_cleanup EXIT
  kip_xvfb_start
  kip_wine_prefix
  export KIP_E2E_DRIVER="$E2E_REPO/build/win32/e2e/kip_e2e_driver.exe"
  export KIP_EXE="$E2E_REPO/build/win32/Kipstash.exe"
  export KIP_SHOTS="$E2E_REPO/build/e2e-shots"
  mkdir -p "$KIP_SHOTS"
else
  # Whatever the scenario started ends with it, pass or fail: this prefix's Wine session.
  trap 'wineserver -k 2>/dev/null || true' EXIT
fi
: "${KIP_DESKTOP:=Kipstash,1024x768}"

# The main window's caption: a leading space, as the program has always had it.
readonly CAPTION=" Kipstash"

# driver COMMAND ARGS...: the Windows helper; its lines without the console's carriage returns.
driver() {
  wine "$KIP_E2E_DRIVER" "$@" 2>/dev/null | tr -d '\r'
}

# value KEY TEXT: the value of a key=value line.
value() {
  sed -n "s/^$1=//p" <<<"$2" | head -n 1
}

fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  screenshot "${E2E_NAME}-failed"
  exit 1
}

# expect WHAT ACTUAL EXPECTED
expect() {
  if [ "$2" != "$3" ]; then
    fail "$1: expected '$3', got '$2'"
  fi
  echo "ok: $1"
}

# wait_for SECONDS CONDITION: evaluates the shell condition (a string, read anew each time)
# ten times a second until it holds; false when it has not held after SECONDS' worth of
# tries (a busy machine stretches the time, never shortens it). The condition sees the
# caller's variables (not its positional parameters: copy those into locals first).
wait_for() {
  local _wait_tries=$(($1 * 10)) _wait_try
  for ((_wait_try = 0; _wait_try < _wait_tries; _wait_try++)); do
    eval "$2" && return 0
    sleep 0.1
  done
  return 1
}

# wait_until SECONDS WHAT CONDITION: wait_for, the scenario failing when it never held.
wait_until() {
  wait_for "$1" "$3" || fail "$2: not so after $1 s"
}

# expect_first_start_files FOLDER: the folder holds what a first start writes, at its sizes.
expect_first_start_files() {
  local entry
  expect "files in the folder" \
    "$(cd "$1" && ls -A | sort | tr '\n' ' ')" \
    "DivUrizs.ini HotPages.dat KipHot0.dat KipPages.dat Kiplib0.dat Kipstash.exe Kiptemp.dat "
  for entry in DivUrizs.ini:44 Kiptemp.dat:578 KipHot0.dat:1472 Kiplib0.dat:768 \
               KipPages.dat:750 HotPages.dat:1400; do
    expect "size of ${entry%%:*}" "$(stat -c %s "$1/${entry%%:*}")" "${entry##*:}"
  done
}

# expect_no_failure_log FOLDER: nothing was written to the failure log.
expect_no_failure_log() {
  expect "no failure log" "$([ -e "$1/Kipstash-failures.log" ] && echo present || echo absent)" absent
}

screenshot() {
  import -window root "$KIP_SHOTS/$1.png" 2>/dev/null || echo "(no screenshot: import failed)"
}

# fresh_folder: an empty folder holding only a copy of Kipstash.exe; prints its path.
fresh_folder() {
  local folder="$E2E_REPO/build/e2e/$E2E_NAME"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$KIP_EXE" "$folder/Kipstash.exe"
  echo "$folder"
}

# start_kipstash FOLDER: starts the copy in FOLDER in the virtual desktop, in the background.
# A start that shows the welcome window (no settings yet, or "Do not show this screen on
# future startups." not ticked: byte 20 of the settings) has it closed with its OK button;
# KIP_KEEP_WELCOME=1 leaves it to the scenario.
start_kipstash() {
  local welcome=no
  if [ ! -s "$1/DivUrizs.ini" ] ||
    [ "$(od -An -tx1 -j20 -N1 "$1/DivUrizs.ini" | tr -d ' \n')" = 00 ]; then
    welcome=yes
  fi
  (cd "$1" && wine explorer /desktop="$KIP_DESKTOP" Kipstash.exe >/dev/null 2>&1 &)
  if [ "$welcome" = yes ] && [ -z "${KIP_KEEP_WELCOME:-}" ]; then
    # shellcheck source=e2e/lib/windows.sh
    source "$E2E_REPO/e2e/lib/windows.sh"
    dismiss_welcome
  fi
}

# wait_for_main_window SECONDS: waits for the main window and prints its description.
wait_for_main_window() {
  local info
  info=$(driver wait-window "$CAPTION" "$1") || fail "no window '$CAPTION' after $1 s"
  echo "$info"
}

# hex_of FILE / hex_text TEXT: bytes as lowercase hex, no spaces.
hex_of() {
  od -An -v -tx1 "$1" | tr -d ' \n'
}
hex_text() {
  printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'
}
# repeat_hex HEX COUNT
repeat_hex() {
  local out="" i
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}
