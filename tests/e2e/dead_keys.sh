#!/usr/bin/env bash
# Dead keys never eat the key after them, on a German keyboard (where "^",
# left of "1", and "´", left of BackSpace, are dead keys), set before the
# program starts and switched to while it runs. On a private Xvfb of its own
# (the layout is the server's) under a window manager (openbox), with raw key
# codes sent through XTEST (raw_keys), which the server reads with the layout
# it has: xdotool's own key-symbol mapping would hide the fault.
# Calibrated: with the dead keys left to the input method (HoldBackDeadKeys
# not called) "1 ^ 5 2" gave "12", "1 ´ BackSpace 7" "17", and Enter, Tab
# and the arrow after "^" were lost, in both runs (12 checks failed); with
# them held back every check passes.
# Usage: dead_keys.sh NIMBREL RAW_KEYS LAYOUT_POINTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
RAW_KEYS=${2:?usage: $0 NIMBREL RAW_KEYS}
source "$here/lib.sh"
LAYOUT_POINTS=${3:?usage: $0 NIMBREL RAW_KEYS LAYOUT_POINTS}
source "$here/../../scripts/xvfb.sh"
unset DISPLAY
start_xvfb
start_openbox
cleanup() {
    kill "${PROGRAM_PID:-}" "$WM_PID" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
load_layout "$LAYOUT_POINTS"

# Key codes of the keyboard (evdev), which the layout gives their symbols.
K1=10 K2=11 K3=12 K5=14 K7=16 K9=18 ACUTE=21 BACKSPACE=22 TAB=23 RETURN=36 CTRL=37 A=38
CIRCUMFLEX=49 ESCAPE=9 LEFT=113
decimal_field() { # focuses the decimal field and empties it
    move_to decimal
    xdotool click 1
    raw "$CTRL+$A" "$BACKSPACE"
}

session() { # WHEN: the checks, with the layout switched WHEN
    decimal_field
    raw "$K1" "$CIRCUMFLEX" "$K5" "$K2"
    expect_eq "$1: in the decimal field 1 ^ 5 2 gives 152" "$(raw_copied all)" 152
    decimal_field
    raw "$K1" "$ACUTE" "$BACKSPACE" "$K7"
    expect_eq "$1: 1 ´ BackSpace 7 gives 7" "$(raw_copied all)" 7
    decimal_field
    raw "$K1" "$K2" "$CIRCUMFLEX" "$LEFT" "$K3"
    expect_eq "$1: 1 2 ^ Left 3 gives 132" "$(raw_copied all)" 132
    # Enter goes to the result, its text selected; Enter again comes back.
    decimal_field
    raw "$K1" "$CIRCUMFLEX" "$RETURN"
    expect_eq "$1: 1 ^ Enter goes to the result" "$(raw_copied)" 0.0.0.1
    raw "$RETURN"
    # Tab goes on to the first octet, where 9 goes in.
    decimal_field
    raw "$K1" "$CIRCUMFLEX" "$TAB" "$K9"
    expect_eq "$1: 1 ^ Tab goes on to the next field" "$(raw_copied all)" 9
    # The error box (the first octet emptied, a key in the second) closes on
    # Escape after a dead key.
    raw "$CTRL+$A" "$BACKSPACE" "$TAB" "$K5"
    local box
    box=$(find_window '^Nimbrel$' 10)
    expect_eq "$1: an error box opens" "$([ -n "$box" ] && echo open)" open
    if [ -n "$box" ]; then
        xdotool windowfocus --sync "$box"
        settle
        raw "$CIRCUMFLEX" "$ESCAPE"
        for _ in $(seq 1 50); do
            [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
            sleep 0.1
        done
        expect_eq "$1: ^ Escape closes the box" "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" 0
    fi
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
    # The first octet filled again, so that no box comes later.
    move_to ip1.text
    xdotool click 1
    raw "$CTRL+$A" "$K1"
}

# The layout set before the program starts.
setxkbmap de
start_program
trap cleanup EXIT
session "set before start"
finish_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
}
finish_program

# Switched while the program runs.
setxkbmap us
start_program
trap cleanup EXIT
setxkbmap de
sleep 0.5
session "switched while running"
finish_program

trap - EXIT
cleanup
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
