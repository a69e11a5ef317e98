#!/usr/bin/env bash
# End to end on Windows: the window's text-fit test and the converter's
# end-to-end test, with Nimbrel.exe under Wine on a private Xvfb.
# Usage: wine.sh NIMBREL.EXE TEXT_FIT_TESTS.EXE
set -euo pipefail
EXE=${1:?usage: $0 NIMBREL.EXE}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
export WINEPREFIX=${WINEPREFIX:-$here/../../build/win32/wineprefix} WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# A Wine server left from another display would serve this one badly.
timeout 20 wineserver -k 2>/dev/null || true
source "$here/../../scripts/wine-prefix.sh"
prepare_wine_prefix
unset DISPLAY
start_xvfb
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
# Start the Wine server once, and a trivial program outside any pipe, so
# that the program's own start does not wait for Wine's set-up.
wineserver -p 2>/dev/null || true  # already running is fine
timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
# Wine opens "mailto:" addresses with the first mail program it finds; the
# test's stand-in opener (xdg-open) is to record them as it does web pages.
# The caret does not blink, so that screenshots taken apart agree.
timeout 60 wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d xdg-open /f >/dev/null 2>&1 </dev/null
timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1 </dev/null

FIT=${2:?usage: $0 NIMBREL.EXE TEXT_FIT_TESTS.EXE}
timeout 120 wine "$FIT" </dev/null | tr -d '\r'

NIMBREL_LAUNCHER="timeout 250 wine" START_TIMEOUT=60 SETTLE=0.3 bash "$here/converter.sh" "$EXE"
