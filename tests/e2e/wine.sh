#!/usr/bin/env bash
# End to end on Windows: Nimbrel.exe under Wine on a private Xvfb, driven by
# real X key events; results read from the clipboard. Usage: wine.sh NIMBREL.EXE
set -euo pipefail
EXE=${1:?usage: $0 NIMBREL.EXE}
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/xvfb.sh"
export WINEPREFIX=${WINEPREFIX:-$root/build/win32/wineprefix} WINEARCH=win32 WINEDEBUG=-all
failures=0
checks=0
expect_eq() {
    checks=$((checks + 1))
    if [ "$2" == "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: got '$2', expected '$3'"; failures=$((failures + 1)); fi
}
settle() { sleep 0.3; }
keys() { xdotool key --delay 40 "$@"; settle; }
type_text() { xdotool type --delay 40 "$1"; settle; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
clear_clipboard() { printf '' | xclip -i -selection clipboard; sleep 0.1; }

# A Wine server left from another display would serve this one badly.
timeout 20 wineserver -k 2>/dev/null || true
unset DISPLAY
start_xvfb
# Start the Wine server once, and a trivial program outside any pipe, so
# that the program's own start does not wait for Wine's set-up.
wineserver -p
timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
cleanup() {
    kill "${pid:-0}" 2>/dev/null || true
    timeout 20 wineserver -k 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT

timeout 250 wine "$EXE" &
pid=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --name '^ Nimbrel$' | head -1)
[ -n "$main" ] || { echo "FAIL: the window did not appear"; exit 1; }
xdotool windowfocus --sync "$main"
settle

type_text 192; keys Return
type_text 168; keys Return
type_text 1; keys Return
type_text 1; keys Return
clear_clipboard
keys ctrl+c
expect_eq "the decimal of 192.168.1.1 is copied from the result" "$(clipboard)" 3232235777

keys Tab
type_text 3232235777; keys Return
clear_clipboard
keys ctrl+c
expect_eq "the dotted quad of 3232235777 is copied from the result" "$(clipboard)" 192.168.1.1

# An error: empty the first octet, then edit the second.
keys Return Tab BackSpace Tab
type_text 5
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Nimbrel$' | head -1 || true)
expect_eq "an error box titled Nimbrel opens" "$([ -n "$box" ] && echo open)" open
if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box"
    settle
    clear_clipboard
    keys ctrl+c
    expect_eq "the box copies its text" "$(clipboard)" "---------------------------
Nimbrel
---------------------------
'' is not a valid integer value.
---------------------------
OK
---------------------------"
    keys Return
    for _ in $(seq 1 50); do
        [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
        sleep 0.1
    done
fi
expect_eq "Enter dismisses the box" "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" 0
expect_eq "the program goes on" "$(kill -0 "$pid" 2>/dev/null && echo running)" running
xdotool windowfocus --sync "$main"
settle
keys shift+Tab
type_text 10; keys Return Return Return Return
clear_clipboard
keys ctrl+c
expect_eq "converting goes on after the error" "$(clipboard)" 168100097

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
