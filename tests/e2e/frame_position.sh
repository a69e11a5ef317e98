#!/usr/bin/env bash
# Left and Top are the frame's: under a window manager (openbox, xfwm4) the
# window's frame, its outer corner, stands at 360, 239 (scaled at another
# density), as on Windows and as a GTK window's frame stands where it was
# moved to; with no window manager the window itself stands there. Laid out
# again at another density while shown (Xft.dpi set from 96 to 144), it
# keeps its place. The frame's place is read twice: as the frame window's
# (the window manager's window that holds it, a child of the root) and as
# the window's own less the frame's extents (_NET_FRAME_EXTENTS). Each case
# on a private Xvfb of its own; xfwm4 with a session bus for its settings
# (xfconfd), in a private settings folder.
# Calibrated: the GTK peer (--gtk-peer, gtk_window.py moved to the same
# place; GTK does not follow a bare Xft.dpi, so no change there) passes
# every case. With FLTK's static gravity left in the hints the frame stood
# at 359, 219 under openbox and 355, 210 under xfwm4, at 144 dpi at
# 539, 333 and 535, 330: 6 checks failed; with the hints set but the server
# not held while the window is mapped, xfwm4 read FLTK's (3 failed, in
# each of 3 runs); with the hints renewed after a resize but neither held
# nor flushed, openbox moved the frame to 359, 219 (1 failed).
# Usage: frame_position.sh NIMBREL | frame_position.sh --gtk-peer PYTHON GTK_WINDOW
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session_bus.sh"
in_private_session "$0" "$@"
peer=()
if [ "${1:-}" = --gtk-peer ]; then
    peer=("${2:?}" "${3:?}")
    set -- "${peer[0]}"
fi
source "$here/lib.sh"
source "$here/../../scripts/xvfb.sh"
unset DISPLAY
export NO_AT_BRIDGE=1

# where WINDOW: the root position of the window and of its frame, as
# "window X Y frame-window X Y extents X Y" (no frame: the window's own).
absolute() { xwininfo "$@" | sed -n 's/^ *Absolute upper-left [XY]: *\(-\?[0-9]*\)$/\1/p' | paste -sd ' '; }
# top_window WINDOW: the child of the root that holds it (a frame).
top_window() {
    local window=$1 parent root
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    for _ in 1 2 3 4 5 6; do
        parent=$(xwininfo -tree -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ "$parent" != "$root" ] || break
        window=$parent
    done
    echo "$window"
}
where() {
    local own frame extents left top
    own=$(absolute -id "$1")
    frame=$(absolute -id "$(top_window "$1")")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    read -r left _ top _ <<<"${extents:-0 0 0 0}"
    read -r x y <<<"$own"
    echo "window $own frame-window $frame extents $((x - left)) $((y - top))"
}

# expect_placed WHAT WINDOW WINDOW-MANAGER X Y: the frame (with no window
# manager the window) stands at X, Y, once the window manager has framed
# the window (it tells the frame's extents then) and the place stays.
expect_placed() {
    local placed='' expected got
    for _ in $(seq 1 40); do
        if [ "$3" = none ] || xprop -id "$2" _NET_FRAME_EXTENTS | grep -q =; then
            [ -n "$placed" ] && [ "$placed" = "$(where "$2")" ] && break
            placed=$(where "$2")
        fi
        sleep 0.05
    done
    if [ "$3" = none ]; then
        got=$placed expected="window $4 $5 frame-window $4 $5 extents $4 $5"
    else
        got=$(cut -d' ' -f4- <<<"$placed") expected="frame-window $4 $5 extents $4 $5"
    fi
    expect_eq "$1 ($placed)" "$got" "$expected"
}

run_case() { # WINDOW-MANAGER DPI
    local wm=$1 x y window size
    wm_pid=
    DPI=$2
    NIMBREL_XVFB_ARGS="-dpi $DPI" NIMBREL_XVFB_SCREEN="$((1024 * DPI / 96))x$((768 * DPI / 96))x24" start_xvfb
    echo "Xft.dpi: $DPI" | xrdb -nocpp -merge
    case $wm in
    openbox) openbox >/dev/null 2>&1 & wm_pid=$! ;;
    xfwm4) xfwm4 --compositor=off >/dev/null 2>&1 & wm_pid=$! ;;
    esac
    if [ -n "$wm_pid" ]; then
        for _ in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    x=$(scaled 360) y=$(scaled 239)
    if [ ${#peer[@]} -gt 0 ]; then
        "${peer[@]}" "$x" "$y" &
        PROGRAM_PID=$!
        window=$(find_window '^GTK peer$' 10)
    else
        "$NIMBREL" &
        PROGRAM_PID=$!
        window=$(find_window '^ Nimbrel$' 10)
    fi
    if [ -z "$window" ]; then
        fail "no window under ${wm} at $DPI dpi"
    else
        expect_placed "under ${wm} at $DPI dpi the window stands at $x, $y" "$window" "$wm" "$x" "$y"
        if [ ${#peer[@]} -eq 0 ] && [ "$DPI" = 96 ]; then
            # Laid out again at another density, it keeps its place.
            size=$(window_size "$window")
            echo "Xft.dpi: 144" | xrdb -nocpp -merge
            for _ in $(seq 1 100); do
                [ "$(window_size "$window")" = "$size" ] || break
                sleep 0.05
            done
            expect_placed "under ${wm}, at 144 dpi after 96 ($(window_size "$window")), it stays at $x, $y" \
                "$window" "$wm" "$x" "$y"
        fi
    fi
    end_case
}
end_case() {
    kill "${PROGRAM_PID:-}" ${wm_pid:+"$wm_pid"} 2>/dev/null || true
    wait "${PROGRAM_PID:-}" ${wm_pid:+"$wm_pid"} 2>/dev/null || true
    PROGRAM_PID='' wm_pid=''
    stop_xvfb
}
trap end_case EXIT

run_case none 96
run_case openbox 96
run_case xfwm4 96
run_case openbox 144
run_case xfwm4 144
trap - EXIT
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
