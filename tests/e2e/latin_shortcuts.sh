#!/usr/bin/env bash
# The editing shortcuts work in every keyboard layout: with a layout whose
# first group is not Latin (Russian, Greek, Hebrew, each with a US group
# after it), Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z in the decimal field,
# and Ctrl+C in the error box, do what they do with a US keyboard, set
# before the program starts and switched to while it runs; digits still go
# in and the field's filter still refuses a letter. On a private Xvfb of its
# own (the layout is the server's) under a window manager (openbox), with
# raw key codes sent through XTEST (raw_keys), which the server reads with
# the layout it has: xdotool's own key-symbol mapping would hide the fault.
# Calibrated: a GTK 3 field (latin_shortcuts_peer.py, "--peer", under us and
# ru,us, where the checks were calibrated on all four) passes every
# check (but undo, which it has not); the program reading keys by their
# first group's symbols only failed every shortcut check in every layout but
# the US one, and with the active group not asked first, the undo with two
# Latin groups failed.
# Usage: latin_shortcuts.sh NIMBREL RAW_KEYS LAYOUT_POINTS
#        latin_shortcuts.sh --peer PEER.py RAW_KEYS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
peer=
if [ "${1:-}" = --peer ]; then
    peer=1
    export NIMBREL_LAUNCHER=/usr/bin/python3
    shift
fi
source "$here/lib.sh"
RAW_KEYS=${2:?usage: $0 NIMBREL RAW_KEYS LAYOUT_POINTS}
source "$here/../../scripts/xvfb.sh"
unset DISPLAY
start_xvfb
start_openbox
cleanup() {
    kill "${PROGRAM_PID:-}" "$WM_PID" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
[ -n "$peer" ] || load_layout "${3:?usage: $0 NIMBREL RAW_KEYS LAYOUT_POINTS}"

# Key codes of the keyboard (evdev), which the layout gives their symbols.
K1=10 K2=11 K3=12 K4=13 K5=14 K7=16 K9=18 TAB=23 RETURN=36 CTRL=37 ESCAPE=9 BACKSPACE=22
A=38 C=54 V=55 X=53 Z=52 Y=29 SHIFT=50 ALT=64
# field: the decimal field (the peer's one field) focused by a click and
# emptied with BackSpace after as many as its ten characters were selected
# by Shift+End from its start (no shortcut of the test's own).
field() {
    if [ -n "$peer" ]; then
        xdotool mousemove --window "$MAIN_WINDOW" 20 15
    else
        move_to decimal
    fi
    xdotool click 1
    xdotool key Home shift+End BackSpace
}

session() { # WHEN: the checks, with the layout set WHEN
    field
    raw "$K1" "$K2" "$K3"
    expect_eq "$1: Ctrl+A, Ctrl+C copies the digits typed" "$(raw_copied all)" 123
    raw "$CTRL+$A" "$K5"
    expect_eq "$1: Ctrl+A, then a digit replaces the whole text" "$(raw_copied all)" 5
    field
    raw "$K1" "$K2" "$CTRL+$A" "$CTRL+$X" "$K7"
    expect_eq "$1: Ctrl+X cuts the text" "$(timeout 1 xclip -o -selection clipboard)" 12
    expect_eq "$1: what Ctrl+X cut has gone from the field" "$(raw_copied all)" 7
    field
    printf 42 | xclip -i -selection clipboard
    raw "$CTRL+$V"
    expect_eq "$1: Ctrl+V pastes" "$(raw_copied all)" 42
    # GTK 3's field has no undo.
    if [ -z "$peer" ]; then
        raw "$K9" "$CTRL+$Z"
        expect_eq "$1: Ctrl+Z undoes the typing" "$(raw_copied all)" 42
        raw "$C"
        expect_eq "$1: the field still refuses a letter" "$(raw_copied all)" 42
        # The error box (the first octet emptied, a digit in the second)
        # copies its text with Ctrl+C.
        move_to ip1.text
        xdotool click 1
        xdotool key Home shift+End BackSpace
        raw "$TAB" "$K4"
        local box
        box=$(find_window '^Nimbrel$' 10)
        expect_eq "$1: an error box opens" "$([ -n "$box" ] && echo open)" open
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box"
            settle
            expect_eq "$1: Ctrl+C in the error box copies its text" "$(raw_copied | sed -n 4p)" \
                "'' is not a valid integer value."
            raw "$ESCAPE"
        fi
        xdotool windowfocus --sync "$MAIN_WINDOW"
        settle
        move_to ip1.text
        xdotool click 1
        raw "$BACKSPACE" "$K1" "$RETURN"
    fi
}
finish_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
}

# The US layout first, as the reference: every check passes there as well.
# The peer, which calibrates the checks, takes the first two.
layouts=(us 'ru,us' 'gr,us' 'il,us')
[ -z "$peer" ] || layouts=(us 'ru,us')
for layout in "${layouts[@]}"; do
    setxkbmap -layout "$layout"
    start_program
    trap cleanup EXIT
    session "$layout set before start"
    finish_program
    setxkbmap -layout us
    start_program
    trap cleanup EXIT
    setxkbmap -layout "$layout"
    sleep 0.5
    session "$layout switched to while running"
    finish_program
done

# Two Latin groups, the second one active: a key is read in the active
# group (German: the key right of T types z, and Ctrl with it undoes), not
# in the first Latin one (US: y). GTK 3's field has no undo to show it.
if [ -z "$peer" ]; then
    setxkbmap -layout ru,us,de -option grp:alt_shift_toggle
    start_program
    trap cleanup EXIT
    raw "$ALT+$SHIFT" "$ALT+$SHIFT"
    field
    printf 42 | xclip -i -selection clipboard
    raw "$CTRL+$V" "$K9" "$CTRL+$Y"
    expect_eq "ru,us,de with de active: Ctrl and the key that types z undo" "$(raw_copied all)" 42
    finish_program
    setxkbmap -layout us -option
fi

trap - EXIT
cleanup
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
