#!/usr/bin/env bash
# The window draws its text as the fonts' configuration says: the system's
# (Debian's defaults, as the packages install them) and the user's own rules
# in ~/.config/fontconfig/fonts.conf. Each window is compared, pixel for
# pixel, with the window as the program drew it before its start was made
# faster (recorded from that build, in font_settings/). A user's rule that
# turns antialiasing off must change the drawing, and exactly as it did.
# The program is started on a private Xvfb, with a private HOME and
# XDG_CONFIG_HOME, and without the accessibility bus.
#
# Usage: font_settings.sh NIMBREL WINDOW_PIXELS
#        font_settings.sh NIMBREL WINDOW_PIXELS --record   (writes the references)
#
# Calibrated: the references were recorded from the build before the change
# (commit eec38d2; e202da2 draws the same); the test passed on those builds
# and on the faster start, and failed with the fontconfig thread planted to
# load a configuration of its own without the system's and the user's rules
# (the windows differing in 5708 and 6247 pixels, the rule changing none).
set -euo pipefail
NIMBREL=${1:?usage: $0 NIMBREL WINDOW_PIXELS [--record]}
WINDOW_PIXELS=${2:?}
record=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
references=$here/font_settings
source "$here/../../scripts/xvfb.sh"

unset DISPLAY FONTCONFIG_FILE FONTCONFIG_PATH FONTCONFIG_SYSROOT FC_DEBUG XCOMPOSEFILE
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR
start_xvfb
work=$(mktemp -d)
program=
trap '[ -z "$program" ] || kill "$program" 2>/dev/null || true; stop_xvfb; rm -rf "$work"' EXIT

# A private home with no font rules of its own, and one whose rule turns
# antialiasing off.
mkdir -p "$work/plain/.config" "$work/rule/.config/fontconfig"
cat >"$work/rule/.config/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
EOF

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shoot HOME FILE: the window, once it has been still for 0.3 s, as the
# program draws it with that home.
shoot() {
    HOME=$1 XDG_CONFIG_HOME=$1/.config NO_AT_BRIDGE=1 "$NIMBREL" </dev/null &
    program=$!
    local window=
    for _ in $(seq 1 200); do
        window=$(xdotool search --onlyvisible --name '^ Nimbrel$' 2>/dev/null | head -1 || true)
        [ -z "$window" ] || break
        sleep 0.05
    done
    [ -n "$window" ] || { fail "the window did not appear"; return 1; }
    "$WINDOW_PIXELS" still "$window" "$2" 0.3
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
}

shoot "$work/plain" "$work/default.ppm"
shoot "$work/rule" "$work/antialias-off.ppm"
if [ "$record" = --record ]; then
    for name in default antialias-off; do gzip -9n <"$work/$name.ppm" >"$references/$name.ppm.gz"; done
    echo "recorded in $references"
    exit 0
fi

for name in default antialias-off; do
    gunzip <"$references/$name.ppm.gz" >"$work/$name-reference.ppm"
    differ=$("$WINDOW_PIXELS" differ "$work/$name.ppm" "$work/$name-reference.ppm") || differ="?"
    if [ "$differ" = 0 ]; then
        echo "ok: the window ($name) is drawn as before"
    else
        fail "the window ($name) differs from before in $differ pixels"
        cp "$work/$name.ppm" "$(dirname "$NIMBREL")/font-settings-$name.ppm" || true
    fi
done
# The rule is heard at all: it changes the text.
differ=$("$WINDOW_PIXELS" differ "$work/default.ppm" "$work/antialias-off.ppm") || differ=0
if [ "$differ" -ge 1000 ]; then
    echo "ok: the user's rule changes $differ pixels"
else
    fail "the user's rule changes only $differ pixels"
fi
echo "$((3 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
