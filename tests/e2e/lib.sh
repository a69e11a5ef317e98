# Helpers for the end-to-end tests: the built program under the X server in
# DISPLAY, driven from outside by real X input (xdotool) and read back
# through the real clipboard (xclip).
set -euo pipefail

NIMBREL=${1:?usage: $0 PATH-TO-NIMBREL}
# What starts the program (under Wine: "timeout 250 wine"), how long its
# window may take to appear, and how long input takes to be handled.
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
    "${LAUNCHER[@]}" "$NIMBREL" "$@" >"${PROGRAM_OUTPUT:-/dev/stdout}" 2>&1 &
    PROGRAM_PID=$!
    trap 'kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
    MAIN_WINDOW=$(timeout "$START_TIMEOUT" xdotool search --sync --onlyvisible --name '^ Nimbrel$' | head -1)
    [ -n "$MAIN_WINDOW" ] || { echo "FAIL: the window did not appear"; exit 1; }
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
}

settle() { sleep "$SETTLE"; }

# scaled LENGTH...: lengths given at 96 pixels per inch, at the screen's
# density, rounded as the window rounds them.
scaled() {
    local n
    for n in "$@"; do echo $(((n * DPI + 48) / 96)); done
}
# at X Y: a point of the window given at 96 pixels per inch, at the
# screen's density, as xdotool takes it.
at() { scaled "$1" "$2"; }
# window_size WINDOW: its width x height, as the X server has it.
window_size() {
    xwininfo -id "$1" | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)$/\2/p' | paste -sd x
}

keys() { xdotool key --delay 20 "$@"; settle; }
type_text() { xdotool type --delay 20 "$1"; settle; }
# Windows programs end their lines with CR LF.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
clear_clipboard() { printf '' | xclip -i -selection clipboard; sleep 0.05; }

# Screenshots of failing drawing checks stay beside the build.
SHOTS=${SHOTS:-$(cd "$(dirname "$NIMBREL")/.." && pwd)/e2e-shots}
shot() { mkdir -p "$SHOTS"; import -window "$MAIN_WINDOW" "$SHOTS/$1.png"; }
# pixels_differ A B [GEOMETRY]: how many pixels of two screenshots differ
# (within GEOMETRY, such as 20x10+5+5, if given).
pixels_differ() {
    local a="$SHOTS/$1.png" b="$SHOTS/$2.png"
    if [ -n "${3:-}" ]; then
        convert "$a" -crop "$3" +repage "$SHOTS/crop-a.png"
        convert "$b" -crop "$3" +repage "$SHOTS/crop-b.png"
        a="$SHOTS/crop-a.png" b="$SHOTS/crop-b.png"
    fi
    compare -metric AE "$a" "$b" null: 2>&1 || true
    rm -f "$SHOTS/crop-a.png" "$SHOTS/crop-b.png"
}

# same_after_repaint WHAT: what the window shows equals what a full repaint
# of it shows (xrefresh makes every window on the screen draw itself anew).
shot_number=0
same_after_repaint() {
    checks=$((checks + 1))
    shot_number=$((shot_number + 1))
    local name
    name=$(printf 'repaint-%02d' "$shot_number")
    shot "$name-before"
    xrefresh
    settle
    shot "$name-after"
    local differ
    differ=$(pixels_differ "$name-before" "$name-after")
    if [ "$differ" == 0 ]; then
        echo "ok: the window is drawn right $1"
        rm -f "$SHOTS/$name-before.png" "$SHOTS/$name-after.png"
    else
        fail "the window is drawn wrongly $1: $differ pixels differ after a full repaint" \
            "($SHOTS/$name-before.png, $SHOTS/$name-after.png)"
    fi
}

# scaled_geometry WxH+X+Y: a rectangle given at 96 pixels per inch, at the
# screen's density.
scaled_geometry() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    echo "$(scaled "$w")x$(scaled "$h")+$(scaled "$x")+$(scaled "$y")"
}

# shows_whole WHAT GEOMETRY: the text just typed into the field at GEOMETRY
# (in the window, at 96 pixels per inch) stands where it stands with the caret at its start, so
# it was not scrolled: only the caret's own pixels may differ.
shows_whole() {
    checks=$((checks + 1))
    shot fit-end
    keys Home
    shot fit-home
    local geometry differ height
    geometry=$(scaled_geometry "$2")
    height=${geometry#*x}
    height=${height%%+*}
    differ=$(pixels_differ fit-end fit-home "$geometry")
    if [ "$differ" -le $((2 * height)) ]; then
        echo "ok: $1 shows whole"
        rm -f "$SHOTS/fit-end.png" "$SHOTS/fit-home.png"
    else
        mv "$SHOTS/fit-end.png" "$SHOTS/fit-$checks-end.png"
        mv "$SHOTS/fit-home.png" "$SHOTS/fit-$checks-home.png"
        fail "$1 does not show whole: $differ pixels move with the caret" \
            "($SHOTS/fit-$checks-end.png, $SHOTS/fit-$checks-home.png)"
    fi
}

finish() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    trap - EXIT
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}
