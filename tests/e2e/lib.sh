# Helpers for the end-to-end tests: the built program under the X server in
# DISPLAY, driven from outside by real X input (xdotool) and read back
# through the real clipboard (xclip).
set -euo pipefail

NIMBREL=${1:?usage: $0 PATH-TO-NIMBREL}
# What starts the program (under Wine: "timeout 250 wine"), how long its
# window may take to appear, and how long input takes to be handled.
read -r -a LAUNCHER <<<"${NIMBREL_LAUNCHER:-}"
START_TIMEOUT=${START_TIMEOUT:-10}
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

keys() { xdotool key --delay 20 "$@"; settle; }
type_text() { xdotool type --delay 20 "$1"; settle; }
# Windows programs end their lines with CR LF.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
clear_clipboard() { printf '' | xclip -i -selection clipboard; sleep 0.05; }

finish() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    trap - EXIT
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}
