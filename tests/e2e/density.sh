#!/usr/bin/env bash
# The window on a screen of another density, on a private Xvfb started at
# that density with Xft.dpi set to it as desktops set it: the layout test
# (every control where the description puts it, scaled), the text-fit test
# and the end-to-end test at the scaled positions.
# Usage: density.sh DPI NIMBREL FORM_TESTS WINDOW_PIXELS LAYOUT_POINTS
set -euo pipefail
DPI=${1:?usage: $0 DPI NIMBREL FORM_TESTS WINDOW_PIXELS LAYOUT_POINTS}
NIMBREL=${2:?}
FORM_TESTS=${3:?}
WINDOW_PIXELS=${4:?}
LAYOUT_POINTS=${5:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"

unset DISPLAY
# -noreset: the resources stay when xrdb, the first client, leaves. The
# screen is large enough for the window at its scaled place.
NIMBREL_XVFB_ARGS="-dpi $DPI -noreset" NIMBREL_XVFB_SCREEN="$((1024 * DPI / 96))x$((768 * DPI / 96))x24" start_xvfb
trap stop_xvfb EXIT
echo "Xft.dpi: $DPI" | xrdb -nocpp -merge
[ "$(xrdb -query | sed -n 's/^Xft.dpi:[[:space:]]*//p')" = "$DPI" ] || { echo "FAIL: Xft.dpi is not set"; exit 1; }

status=0
NIMBREL_TEST_DPI=$DPI "$FORM_TESTS" --gtest_brief=1 \
    --gtest_filter='Form1Test.EveryControlIsWhereTheDescriptionPutsItAtTheScreensDensity:TextFitTest.*:DrawnLinesTest.*' ||
    status=1
# Screenshots of its own: the densities run side by side.
SHOTS="$(cd "$(dirname "$NIMBREL")/.." && pwd)/e2e-shots-$DPI" NIMBREL_DPI=$DPI \
    bash "$here/converter.sh" "$NIMBREL" "$WINDOW_PIXELS" "$LAYOUT_POINTS" || status=1
exit "$status"
