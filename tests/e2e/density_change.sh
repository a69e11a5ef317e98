#!/usr/bin/env bash
# The density followed while the window is shown: the desktop's density
# changed from 96 to 144, the window becomes the 542 x 303 window that
# starting at 144 gives, drawn the same (its pixels against those of a
# window started at 144 and given the same keys), with its texts, focus and
# selection kept (the selection copied before and after). Two ways, as
# desktops change it, on a private Xvfb:
#  - the settings manager's XSETTINGS: xfsettingsd (on a session bus of its
#    own, with xfconfd, in a private settings folder) publishes the Xft/DPI
#    that xfconf-query sets; an Xft.dpi resource set meanwhile does not
#    win over it, as it does not in GTK, until xfsettingsd ends; and a
#    new one's settings are taken as it starts;
#  - with no settings manager, the Xft.dpi resource, set by xrdb -merge.
# A chain of changes, 96 -> 120 -> 144 by the resource, ends as a start at
# 144 does: 542 x 303, drawn the same.
# Calibrated: the GTK peer (--gtk-peer, gtk_window.py, its size only: its
# entry's caret blinks) takes under xfsettingsd the size it starts at at
# 144, and keeps it when Xft.dpi is set after. GTK starts at the Xft.dpi
# resource but does not follow a change of it (184 x 71 stayed, where a
# start at 144 gives 213 x 78), which the peer's run leaves out. With the
# density read only at start (FollowDesktopDensity given nothing to call),
# 5 checks failed: the window stayed 361 x 202; with the XSETTINGS not read
# (the Xft.dpi resource alone), 4 failed: started under xfsettingsd at the
# resource's 120 and followed a later Xft.dpi; with the caret moved to the
# end of the focused field's text as the density changes, 4 failed (the
# drawing, and nothing left selected to copy); with the settings owner's
# DestroyNotify not heard, the window stayed at 144 after xfsettingsd
# ended; with its MANAGER message not heard, the new owner's settings were
# not read, and a later Xft.dpi of 96 won (1 failed each); with each change
# scaled from the lengths at the density before, the chain failed its size
# (541 x 304) and its drawing.
# Usage: density_change.sh NIMBREL WINDOW_PIXELS | density_change.sh --gtk-peer PYTHON GTK_WINDOW
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session_bus.sh"
in_private_session "$0" "$@"
peer=()
if [ "${1:-}" = --gtk-peer ]; then
    peer=("${2:?}" "${3:?}")
    set -- "${peer[0]}"
else
    WINDOW_PIXELS=${2:?usage: $0 NIMBREL WINDOW_PIXELS}
fi
source "$here/lib.sh"
source "$here/../../scripts/xvfb.sh"
unset DISPLAY
export NO_AT_BRIDGE=1
SHOTS="$SHOTS-density-change"
mkdir -p "$SHOTS"

settings_pid=
cleanup() {
    kill "${PROGRAM_PID:-}" ${settings_pid:+"$settings_pid"} 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
NIMBREL_XVFB_ARGS="-dpi 96" NIMBREL_XVFB_SCREEN=1536x1152x24 start_xvfb
echo "Xft.dpi: 96" | xrdb -nocpp -merge

xrdb_merge() { echo "Xft.dpi: $1" | xrdb -nocpp -merge; }
# published DPI: waits (at most 5 s) until the settings manager publishes
# Xft/DPI as DPI, and Xft.dpi is DPI too, which it sets as well.
published() {
    for _ in $(seq 1 100); do
        if [ "$(python3 "$here/xsettings_dpi.py")" = "$1" ] &&
            xrdb -query | grep -q "^Xft.dpi:[[:space:]]*$1\$"; then
            return 0
        fi
        sleep 0.05
    done
}
# start: the program, or the peer, on the display, focused; its window in
# MAIN_WINDOW.
start() {
    if [ ${#peer[@]} -gt 0 ]; then
        "${peer[@]}" 100 100 &
        PROGRAM_PID=$!
        MAIN_WINDOW=$(find_window '^GTK peer$' 10)
    else
        "$NIMBREL" &
        PROGRAM_PID=$!
        MAIN_WINDOW=$(find_window '^ Nimbrel$' 10)
    fi
    [ -n "$MAIN_WINDOW" ] || { echo "FAIL: the window did not appear"; exit 1; }
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
}
stop() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
}
# A state to keep: every field filled, the focus in the decimal-to-ip
# result, part of its text selected.
fill() {
    [ ${#peer[@]} -eq 0 ] || return 0
    type_text 192; keys Return
    type_text 168; keys Return
    type_text 1; keys Return
    type_text 1; keys Return Tab
    type_text 3232235777; keys KP_Enter shift+Left shift+Left
}
copied() {
    [ ${#peer[@]} -eq 0 ] || return 0
    # xclip, holding the empty clipboard meanwhile, keeps none of the
    # output that this is read through.
    clear_clipboard >/dev/null
    keys ctrl+c
    # What it copies, waited for at most 3 s; nothing if nothing is selected.
    local text='' until=$((SECONDS + 3))
    while [ "$SECONDS" -lt "$until" ]; do
        text=$(timeout 1 xclip -o -selection clipboard 2>/dev/null || true)
        [ -z "$text" ] || break
        sleep 0.05
    done
    echo "$text"
}
# size_after_change BEFORE: the window's size once it is no longer BEFORE
# (at most 5 s), then left to draw.
size_after_change() {
    local size
    for _ in $(seq 1 100); do
        size=$(window_size "$MAIN_WINDOW")
        [ "$size" = "$1" ] || break
        sleep 0.05
    done
    settle
    echo "$size"
}
# reference NAME: a window started at the density now set, given the same
# keys: its size in REFERENCE_SIZE, its pixels in the shot NAME.
reference() {
    start
    fill
    REFERENCE_SIZE=$(window_size "$MAIN_WINDOW")
    [ ${#peer[@]} -gt 0 ] || shot "$1"
    stop
}
# changed HOW SET-COMMAND...: starts at 96, runs SET-COMMAND while the
# window is shown, and checks the window against the reference shot HOW;
# the window stays.
changed() {
    local how=$1 size selected
    shift
    start
    fill
    START_SIZE=$(window_size "$MAIN_WINDOW")
    selected=$(copied)
    "$@"
    size=$(size_after_change "$START_SIZE")
    expect_eq "$how: the window at 96 dpi ($START_SIZE) takes the size of a start at 144" \
        "$size" "$REFERENCE_SIZE"
    if [ ${#peer[@]} -eq 0 ]; then
        checks=$((checks + 1))
        local differ
        differ=$(shot "$how-changed" && "$WINDOW_PIXELS" differ "$SHOTS/$how-changed.ppm" "$SHOTS/$how-started.ppm") || differ="?"
        if [ "$differ" = 0 ]; then
            echo "ok: $how: it is drawn as a window started at 144"
            rm -f "$SHOTS/$how-changed.ppm" "$SHOTS/$how-started.ppm"
        else
            fail "$how: $differ pixels differ from a window started at 144 ($SHOTS/$how-changed.ppm, $SHOTS/$how-started.ppm)"
        fi
        expect_eq "$how: the focus and the selection are kept" "$(copied)" "$selected"
    fi
}

# through_120 DENSITY: the resource set to 120, the window's change to it
# waited for (to the 451 x 253 of a start at 120), then to DENSITY, and its
# change waited for.
through_120() {
    local middle
    xrdb_merge 120
    middle=$(size_after_change "$START_SIZE")
    expect_eq "chain: at 120 dpi on the way the window is 451 x 253" "$middle" 451x253
    xrdb_merge "$1"
    size_after_change "$middle" >/dev/null
}

# With no settings manager: the Xft.dpi resource (GTK does not follow it).
if [ ${#peer[@]} -eq 0 ]; then
    xrdb_merge 144
    reference resource-started
    expect_eq "the window started at 144 dpi is 542 x 303" "$REFERENCE_SIZE" 542x303
    cp "$SHOTS/resource-started.ppm" "$SHOTS/chain-started.ppm"
    xrdb_merge 96
    changed resource xrdb_merge 144
    stop
    # A chain of changes, 96 -> 120 -> 144, ends as a start at 144 does: no
    # rounding of the step through 120 is left (541 x 304 if it were).
    xrdb_merge 96
    changed chain through_120 144
    stop
fi

# xfsettingsd, which owns the settings selection once it publishes them.
xfconf-query -c xsettings -p /Xft/DPI -n -t int -s 144
start_settings_manager() {
    xfsettingsd --no-daemon --replace >/dev/null 2>&1 &
    settings_pid=$!
}
start_settings_manager
published 144
# A resource that says otherwise does not win over the settings.
xrdb_merge 120
reference settings-started
[ ${#peer[@]} -gt 0 ] ||
    expect_eq "under xfsettingsd the window started at 144 dpi is 542 x 303" "$REFERENCE_SIZE" 542x303
xfconf-query -c xsettings -p /Xft/DPI -s 96
published 96
changed settings xfconf-query -c xsettings -p /Xft/DPI -s 144
xrdb_merge 96
sleep 0.5
expect_eq "an Xft.dpi resource set after does not change it" "$(window_size "$MAIN_WINDOW")" "$REFERENCE_SIZE"
# The settings manager ends: the resource's density holds again.
kill "$settings_pid"
wait "$settings_pid" 2>/dev/null || true
settings_pid=
expect_eq "xfsettingsd ended, the window is at the Xft.dpi resource's 96 again" \
    "$(size_after_change "$REFERENCE_SIZE")" "$START_SIZE"
# A settings manager that starts (a new owner of the settings) is heard.
start_settings_manager
expect_eq "xfsettingsd started again, the window is at its 144 again" \
    "$(size_after_change "$START_SIZE")" "$REFERENCE_SIZE"
xrdb_merge 96
sleep 0.5
expect_eq "and its settings win over a resource set after" "$(window_size "$MAIN_WINDOW")" "$REFERENCE_SIZE"
stop
trap - EXIT
cleanup
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
