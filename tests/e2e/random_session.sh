#!/usr/bin/env bash
# A seeded random session, end to end: the built program driven from outside
# by real X input, each step one of what a person does to the window: a click
# on a field (an octet's text, the decimal field, a spin button), digits or a
# "-" typed, Enter, Tab, BackSpace, or Enter to an error box if one is open.
# The clicks on the spin buttons come quickly after one another and boxes
# are closed at once, as a hurried person does. Every CHECK_EVERY steps and
# at the end no click may have been lost: once the boxes the steps raised
# are closed (and no box stays open), a click on the decimal field must
# focus it, so that Ctrl+A, a number typed and Enter to the result copy that
# number's dotted quad; and the program must still run.
# Seeds and steps: RANDOM_SEEDS (a list, "1 2 3"), RANDOM_STEPS (400). On
# Linux (NIMBREL_LAUNCHER unset) on its own Xvfb; under Wine on the one
# wine.sh starts (wine.sh --random-session).
# Calibrated under Wine: with the up-down control's step made at once in
# its notification (not posted) and EndPress doing nothing, seed 1 failed
# after step 180 (quick clicks on ip4's and ip3's buttons, their boxes
# closed, left the up-down control holding the mouse: the check's click on
# the decimal field was lost, the number went into an octet and the copy
# gave the octets' decimal); as it stands, seeds 1 2 3 of 400 steps pass on
# both builds. CI runs shorter sessions (tests/CMakeLists.txt).
# Usage: random_session.sh NIMBREL LAYOUT_POINTS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
LAYOUT_POINTS=${2:?usage: $0 NIMBREL LAYOUT_POINTS}
SEEDS=${RANDOM_SEEDS:-1 2 3}
STEPS=${RANDOM_STEPS:-400}
CHECK_EVERY=${CHECK_EVERY:-10}
# How long a step's box may take to come up, in seconds.
BOX_WAIT=${BOX_WAIT:-0.3}
if [ -z "${NIMBREL_LAUNCHER:-}" ]; then
    source "$here/../../scripts/xvfb.sh"
    unset DISPLAY
    start_xvfb
fi
cleanup() {
    kill "${PROGRAM_PID:-}" 2>/dev/null || true
    [ -n "${NIMBREL_LAUNCHER:-}" ] || stop_xvfb
}
trap cleanup EXIT
load_layout "$LAYOUT_POINTS"
# A stand-in opener, should a click ever reach a link.
opener=$(mktemp -d)
printf '#!/bin/sh\nexit 0\n' >"$opener/xdg-open"
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"

boxes() { xdotool search --onlyvisible --name '^Nimbrel$' 2>/dev/null || true; }
# close_box SECONDS: Enter to the error box, if one is open or comes within
# SECONDS; waits for it to go. Fails when it does not.
close_box() {
    local box tries
    tries=$(awk -v s="$1" 'BEGIN { print int(s * 50) + 1 }')
    for _ in $(seq 1 "$tries"); do
        box=$(boxes | head -1)
        [ -z "$box" ] || break
        sleep 0.02
    done
    [ -n "$box" ] || return 0
    boxes_closed=$((boxes_closed + 1))
    xdotool windowfocus "$box" 2>/dev/null || true
    keys Return
    for _ in $(seq 1 250); do
        [ -z "$(boxes)" ] && return 0
        sleep 0.02
    done
    return 1
}

fields=(ip1.text ip2.text ip3.text ip4.text decimal ip1.up ip1.down ip2.up ip2.down ip3.up ip3.down
    ip4.up ip4.down)
# step: one random step, told in STEP_TEXT for the log.
step() {
    local pick=$((RANDOM % 100)) field text n
    if [ "$pick" -lt 35 ]; then
        field=${fields[RANDOM % ${#fields[@]}]}
        STEP_TEXT="click $field"
        move_to "$field"
        xdotool click 1
        # Half the boxes a spin button's step raises are closed at once.
        if [[ $field == *.up || $field == *.down ]] && [ $((RANDOM % 2)) -eq 0 ]; then
            STEP_TEXT+=", a box closed at once"
            close_box "$BOX_WAIT" || fail "seed $seed step $step_number: an error box does not close"
        fi
    elif [ "$pick" -lt 55 ]; then
        if [ $((RANDOM % 6)) -eq 0 ]; then
            text=-
        else
            text='' n=$((RANDOM % 3 + 1))
            for _ in $(seq 1 "$n"); do text+=$((RANDOM % 10)); done
        fi
        STEP_TEXT="type $text"
        type_text "$text"
    elif [ "$pick" -lt 65 ]; then
        STEP_TEXT=Return
        keys Return
    elif [ "$pick" -lt 73 ]; then
        STEP_TEXT=Tab
        keys Tab
    elif [ "$pick" -lt 83 ]; then
        STEP_TEXT=BackSpace
        keys BackSpace
    else
        STEP_TEXT="close a box"
        close_box "$BOX_WAIT" || fail "seed $seed step $step_number: an error box does not close"
    fi
}

# check WHEN: the invariants, after the steps so far.
check() {
    checks=$((checks + 1))
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        fail "seed $seed $1: the program ended"
        return 1
    fi
    local tries
    for tries in 1 2 3 4 5; do
        sleep "$BOX_WAIT"
        [ -n "$(boxes)" ] || break
        close_box 0 || break
    done
    if [ -n "$(boxes)" ]; then
        fail "seed $seed $1: an error box is left open"
        return 1
    fi
    local number=$(((RANDOM << 17 | RANDOM << 2 | RANDOM % 4) & 0xFFFFFFFF))
    # Leaving an octet may pull its value into range and so raise a box
    # (under Wine, it may come up only after the keys): once it is closed,
    # all is done again. A click lost for good fails every time.
    for tries in 1 2 3; do
        xdotool windowfocus --sync "$MAIN_WINDOW"
        move_to decimal
        xdotool click 1
        close_box "$BOX_WAIT" || { fail "seed $seed $1: an error box does not close"; return 1; }
        keys ctrl+a
        type_text "$number"
        keys Return
        sleep "$BOX_WAIT"
        [ -n "$(boxes)" ] || break
        close_box 0 || { fail "seed $seed $1: an error box does not close"; return 1; }
    done
    local quad="$((number >> 24)).$((number >> 16 & 255)).$((number >> 8 & 255)).$((number & 255))"
    local before=$failures
    expect_copied "seed $seed $1: a click on the decimal field, $number typed: $quad" "$quad"
    [ "$failures" -eq "$before" ]
}

started=$(date +%s) boxes_closed=0
for seed in $SEEDS; do
    RANDOM=$seed
    start_program
    trap cleanup EXIT
    log=()
    for step_number in $(seq 1 "$STEPS"); do
        step
        log+=("$step_number: $STEP_TEXT")
        if [ $((step_number % CHECK_EVERY)) -eq 0 ] || [ "$step_number" -eq "$STEPS" ]; then
            if ! check "after step $step_number"; then
                echo "the last steps of seed $seed:"
                printf '  %s\n' "${log[@]: -$CHECK_EVERY}"
                break
            fi
        fi
    done
    finish_seed=$(kill -0 "$PROGRAM_PID" 2>/dev/null && echo running)
    expect_eq "seed $seed: the program still runs after the session" "$finish_seed" running
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
done
rm -rf "$opener"
cleanup
echo "seeds $SEEDS, $STEPS steps each, $boxes_closed error boxes closed: $(($(date +%s) - started)) s"
finish
