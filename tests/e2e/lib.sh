# shellcheck shell=bash
# Helpers for the end-to-end tests: the built program under the X server in
# DISPLAY, driven from outside by real X input (xdotool) and read back
# through the real clipboard (xclip).
set -euo pipefail

NIMBREL=${1:?usage: $0 PATH-TO-NIMBREL}
# What starts the program (under Wine: "timeout 250 wine"), how long its
# window may take to appear, and how long the window must stay unchanged to
# count as drawn.
read -r -a LAUNCHER <<<"${NIMBREL_LAUNCHER:-}"
START_TIMEOUT=${START_TIMEOUT:-10}
# The screen's density that the window is expected at.
DPI=${NIMBREL_DPI:-96}
SETTLE=${SETTLE:-0.25}
failures=0
checks=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_eq() { # WHAT ACTUAL EXPECTED
    checks=$((checks + 1))
    if [ "$2" == "$3" ]; then echo "ok: $1"; else fail "$1: got '$2', expected '$3'"; fi
}

# With PROGRAM_OUTPUT set, the program's output goes to that file.
start_program() {
    if [ -n "${PROGRAM_OUTPUT:-}" ]; then
        "${LAUNCHER[@]}" "$NIMBREL" "$@" >"$PROGRAM_OUTPUT" 2>&1 &
    else
        "${LAUNCHER[@]}" "$NIMBREL" "$@" &
    fi
    PROGRAM_PID=$!
    trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
    MAIN_WINDOW=$(find_window '^ Nimbrel$' "$START_TIMEOUT")
    [ -n "$MAIN_WINDOW" ] || { echo "FAIL: the window did not appear"; exit 1; }
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
}

# start_openbox: a window manager (openbox) on the display in DISPLAY, once
# it has said it is there; its process in WM_PID.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # for the caller, which ends it
    WM_PID=$!
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# With RAW_KEYS (the raw_keys program): raw KEY... sends raw key codes
# through XTEST, which the server reads with the layout it has; raw_copied
# [all] is the text Ctrl+C copies from the focused field (with all, Ctrl+A
# first selects all of it there), waited for, "(nothing)" if it copies
# nothing. Ctrl, A and C are the keyboard's (evdev) key codes 37, 38, 54.
raw() { "$RAW_KEYS" "$@"; }
raw_copied() {
    printf '(nothing)' | xclip -i -selection clipboard >/dev/null 2>&1
    if [ "${1:-}" = all ]; then raw 37+38; fi
    raw 37+54
    local text=
    for _ in $(seq 1 20); do
        text=$(timeout 1 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$text" = '(nothing)' ] || break
        sleep 0.05
    done
    echo "$text"
}

# settle: a pause, where input is to come apart in time as a person's does
# (two single clicks, not a double click) or a new window takes the focus.
settle() { sleep "$SETTLE"; }
# find_window TITLE-PATTERN SECONDS: the first shown window whose title
# matches, once there is one (at most SECONDS); nothing if none comes.
find_window() {
    local tries=$(($2 * 20)) window
    for _ in $(seq 1 "$tries"); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -z "$window" ] || { echo "$window"; return 0; }
        sleep 0.05
    done
}

# scaled LENGTH...: lengths given at 96 pixels per inch, at the screen's
# density, rounded as the window rounds them.
scaled() {
    local n
    for n in "$@"; do echo $(((n * DPI + 48) / 96)); done
}

# The window's layout at the screen's density, where its description puts
# each control (tests/layout/LayoutPoints.cpp): load_layout LAYOUT_POINTS
# runs that printer as the program is started (under Wine, its Windows
# build) and keeps its rectangles.
declare -A LAYOUT=()
load_layout() {
    local text name x y w h
    text=$("${LAUNCHER[@]}" "$1" "$DPI" </dev/null | tr -d '\r') || { echo "FAIL: no layout from $1"; exit 1; }
    while read -r name x y w h; do LAYOUT[$name]="$x $y $w $h"; done <<<"$text"
    [ -n "${LAYOUT[Form1]:-}" ] || { echo "FAIL: no layout from $1"; exit 1; }
}
# rect_of NAME: the control's rectangle in the window, in RX RY RW RH; a
# name the layout does not have ends the test.
rect_of() {
    [ -n "${LAYOUT[$1]:-}" ] || { echo "FAIL: the layout has no control named $1"; exit 1; }
    read -r RX RY RW RH <<<"${LAYOUT[$1]}"
}
# move_to NAME [start]: the pointer to the middle of the control, or with
# start to a point on its text's first letter (half its height in from its
# left edge, at mid height), which is on an AutoSize label whatever the
# width its text takes.
move_to() {
    rect_of "$1"
    local x=$((RX + RW / 2))
    [ "${2:-}" != start ] || x=$((RX + RH / 2))
    xdotool mousemove --window "$MAIN_WINDOW" "$x" $((RY + RH / 2))
}
# window_size WINDOW: its width x height, as the X server has it.
window_size() {
    xwininfo -id "$1" | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)$/\2/p' | paste -sd x
}

# Input goes to the program in order: the X server queues it, and the program
# handles it one event after another; what it shows or copies is waited for.
keys() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 20 "$1"; }
# Windows programs end their lines with CR LF.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
# clear_clipboard: xclip holds an empty clipboard, from a process of its
# own (which holds none of the test's output open: it may outlive the
# test); it waits (at most 10 s) until it does.
clear_clipboard() {
    printf '' | xclip -i -selection clipboard >/dev/null 2>&1
    local held
    for _ in $(seq 1 200); do
        held=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ -z "$held" ] && return 0
        sleep 0.05
    done
}
# expect_copied WHAT EXPECTED: Ctrl+C copies EXPECTED to the clipboard (it
# is waited for, at most 10 s).
expect_copied() {
    clear_clipboard
    keys ctrl+c
    local copied
    for _ in $(seq 1 200); do
        copied=$(clipboard)
        [ "$copied" != "$2" ] || break
        sleep 0.05
    done
    expect_eq "$1" "$copied" "$2"
}

# Screenshots (binary PPM files) of failing drawing checks stay beside the
# build; window_pixels (WINDOW_PIXELS) takes and compares them.
SHOTS=${SHOTS:-$(cd "$(dirname "$NIMBREL")/.." && pwd)/e2e-shots}
# shot NAME: the window once it has stayed unchanged for SETTLE seconds.
shot() {
    mkdir -p "$SHOTS"
    "$WINDOW_PIXELS" still "$MAIN_WINDOW" "$SHOTS/$1.ppm" "$SETTLE"
}

# same_after_repaint WHAT: what the window shows equals what a full repaint
# of it shows: the window is covered and uncovered, so that all of it must
# be drawn anew, and must then show what it showed before.
shot_number=0
same_after_repaint() {
    checks=$((checks + 1))
    shot_number=$((shot_number + 1))
    local name before after differ
    name=$(printf 'repaint-%02d' "$shot_number")
    before="$SHOTS/$name-before.ppm" after="$SHOTS/$name-after.ppm"
    differ=$(shot "$name-before" && "$WINDOW_PIXELS" repaint "$MAIN_WINDOW" "$before" "$after") || differ="?"
    if [ "$differ" == 0 ]; then
        echo "ok: the window is drawn right $1"
        rm -f "$before" "$after"
    else
        fail "the window is drawn wrongly $1: $differ pixels differ after a full repaint ($before, $after)"
    fi
}

# shows_whole WHAT NAME: the text in the focused field NAME (of the layout)
# stands where it stands with the caret at its end as with the caret at its
# start, so it is not scrolled: only the caret's own pixels may differ, at
# most 2 wide at 96 dpi (scaled with the density) and as high as the field,
# in its two places. The field must change as the caret moves.
shows_whole() {
    checks=$((checks + 1))
    local geometry differ height caret end="$SHOTS/fit-$checks-end.ppm" home="$SHOTS/fit-$checks-home.ppm"
    rect_of "$2"
    geometry="${RW}x${RH}+${RX}+${RY}" height=$RH caret=$(((2 * DPI + 48) / 96))
    differ=$(keys End && shot "fit-$checks-end" && keys Home &&
        "$WINDOW_PIXELS" still "$MAIN_WINDOW" "$home" "$SETTLE" "$end" "$geometry" &&
        "$WINDOW_PIXELS" differ "$end" "$home" "$geometry") || differ="?"
    if [ "$differ" != "?" ] && [ "$differ" -le $((2 * caret * height)) ]; then
        echo "ok: $1 shows whole"
        rm -f "$end" "$home"
    else
        fail "$1 does not show whole: $differ pixels move with the caret ($end, $home)"
    fi
}

finish() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    trap - EXIT
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}
