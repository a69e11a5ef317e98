#!/usr/bin/env bash
# End to end on Windows: the names and roles that the system's accessibility
# interface gives a screen reader for each control of Nimbrel.exe, read by a
# second program under Wine on a private Xvfb; and the same for the tests'
# own control kind in METER_WINDOW.EXE's window.
# Usage: wine_accessibility.sh NIMBREL.EXE ACCESSIBLE_NAMES.EXE METER_WINDOW.EXE
set -euo pipefail
EXE=${1:?usage: $0 NIMBREL.EXE ACCESSIBLE_NAMES.EXE METER_WINDOW.EXE}
PROBE=${2:?}
METER=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
source "$here/../../scripts/wine-env.sh"
stop_wine
prepare_wine_prefix
unset DISPLAY
start_xvfb
cleanup() {
    stop_wine
    stop_xvfb
}
trap cleanup EXIT
start_wine

timeout 150 wine "$EXE" >/dev/null 2>&1 &
timeout 60 xdotool search --sync --onlyvisible --name '^ Nimbrel$' >/dev/null || true
got=$(timeout 60 wine "$PROBE" 2>/dev/null | tr -d "\r" || true)
# Wine does not read the annotations that carry each octet field's place
# ("Ip address: 2 of 4"): it names a field by the static text before it.
expected_fields="text|Ip address:
text|Ip address:
text|Ip address:
text|Ip address:
text|Decimal Ip address:
text|Ip address:
text|Decimal Ip address:"
failures=0
check() { # WHAT ACTUAL EXPECTED
    if [ "$2" == "$3" ]; then echo "ok: $1"; else
        echo "FAIL: $1: got"; echo "$2"; echo "expected"; echo "$3"
        failures=$((failures + 1))
    fi
}
check "the window is named by its caption" "$(grep '^NimbrelForm|' <<<"$got" | cut -d'|' -f3)" " Nimbrel"
check "the panels are named by their captions" "$(grep '^Button|' <<<"$got" | cut -d'|' -f3)" \
    " Ip To Decimal 
 Decimal To Ip 
 About "
check "each field is named by its label" "$(grep '^Edit|' <<<"$got" | cut -d'|' -f2-)" "$expected_fields"
# The meter's native part is the system's progress bar, which on Windows
# tells a screen reader its role and value itself (Wine's accessibility
# interface has no progress bars: there it is a "client" with no name), in
# a window named by its caption.
timeout 100 wine "$METER" >/dev/null 2>&1 &
timeout 60 xdotool search --sync --onlyvisible --name '^ Meter$' >/dev/null || true
got=$(timeout 60 wine "$PROBE" " Meter" 2>/dev/null | tr -d "\r" || true)
check "the meter's window is named by its caption" "$(grep '^NimbrelForm|' <<<"$got" | cut -d'|' -f3)" " Meter"
check "the meter is the system's progress bar" "$(grep -c '^msctls_progress32|' <<<"$got")" 1
[ "$failures" -eq 0 ]
