#!/usr/bin/env bash
# End to end with the screen reader that people use on a Linux desktop:
# Debian's Orca (speech off, what it would say read from its debug log) on
# a private Xvfb under a window manager (openbox), in a private D-Bus session with its own accessibility bus,
# with private home and settings folders; orca.py turns the desktop's
# screen-reader setting on, starts Orca and the window, and drives it.
# Usage: orca.sh PROGRAM [ARGUMENT...]   (orca.sh /usr/bin/python3 orca_peer.py
# runs the same test against the GTK window it was calibrated with).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGUMENT...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE GTK_MODULES
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime ORCA_TEST_WORK=$work
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_xvfb
# A window manager gives the focus to new windows, the error box too.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
# The bus daemons' and GTK's own notes are not the test's.
timeout 150 dbus-run-session -- /usr/bin/python3 "$here/orca.py" "$@" \
    2> >(grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' -e '^X connection to' \
        -e 'PyGIWarning' -e 'from gi.repository import' >&2)
