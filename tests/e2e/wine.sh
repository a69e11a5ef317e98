#!/usr/bin/env bash
# End to end on Windows, with Nimbrel.exe under Wine on a private Xvfb: the
# layout check (every control's window where the description puts it,
# scaled by the system's density), the window's text-fit test and the
# converter's end-to-end test. With a density: in a copy of the prefix whose
# system density (LogPixels) is set to it, on an Xvfb of that density; else
# at Wine's own, 96.
# With --random-session first, the seeded random session (random_session.sh)
# in place of these, at 96.
# Usage: wine.sh [--random-session] NIMBREL.EXE TEXT_FIT_TESTS.EXE LAYOUT_CHECK.EXE WINDOW_PIXELS LAYOUT_POINTS.EXE [DPI]
set -euo pipefail
random_session=
[ "${1:-}" != --random-session ] || { random_session=1; shift; }
usage="usage: $0 NIMBREL.EXE TEXT_FIT_TESTS.EXE LAYOUT_CHECK.EXE WINDOW_PIXELS LAYOUT_POINTS.EXE [DPI]"
EXE=${1:?$usage}
FIT=${2:?$usage}
LAYOUT_CHECK=${3:?$usage}
WINDOW_PIXELS=${4:?$usage}
LAYOUT_POINTS=${5:?$usage}
DPI=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
source "$here/../../scripts/wine-env.sh"

# A Wine server left from another display would serve this one badly.
stop_wine
prepare_wine_prefix
copy=
# Set first, so that a copy or a server left by a failed step goes too.
cleanup() {
    stop_wine
    stop_xvfb
    [ -z "$copy" ] || rm -rf "$copy"
}
trap cleanup EXIT
if [ -n "$DPI" ]; then
    copy=$(mktemp -d)
    cp -a "$WINEPREFIX/." "$copy/"
    export WINEPREFIX=$copy
    use_density_fonts "$DPI"
fi
unset DISPLAY
if [ -n "$DPI" ]; then
    NIMBREL_XVFB_ARGS="-dpi $DPI" NIMBREL_XVFB_SCREEN="$((1024 * DPI / 96))x$((768 * DPI / 96))x24" start_xvfb
else
    start_xvfb
fi
start_wine
# Wine opens "mailto:" addresses with the first mail program it finds; the
# test's stand-in opener (xdg-open) is to record them as it does web pages.
# The caret does not blink, so that screenshots taken apart agree.
timeout 60 wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d xdg-open /f >/dev/null 2>&1 </dev/null
timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1 </dev/null
# The system's density.
[ -z "$DPI" ] || timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$DPI" /f >/dev/null 2>&1 </dev/null

if [ -n "$random_session" ]; then
    NIMBREL_LAUNCHER="timeout 1200 wine" START_TIMEOUT=60 SETTLE=0.3 BOX_WAIT=${BOX_WAIT:-0.5} \
        bash "$here/random_session.sh" "$EXE" "$LAYOUT_POINTS"
    exit
fi
timeout 60 wine "$LAYOUT_CHECK" "${DPI:-96}" </dev/null | tr -d '\r'
timeout 120 wine "$FIT" </dev/null | tr -d '\r'

if [ -n "$DPI" ]; then
    SHOTS="$(cd "$(dirname "$EXE")/.." && pwd)/e2e-shots-$DPI"
    export SHOTS
fi
NIMBREL_DPI=${DPI:-96} NIMBREL_LAUNCHER="timeout 250 wine" START_TIMEOUT=60 SETTLE=0.3 \
    bash "$here/converter.sh" "$EXE" "$WINDOW_PIXELS" "$LAYOUT_POINTS"
