#!/usr/bin/env bash
# Faults of the environment: no display, no fonts, the window closed, the X
# server going away. Usage: environment.sh NIMBREL CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW=${2:?}
source "$(dirname "$0")/../../scripts/xvfb.sh"

# No display: a clear message and a non-zero exit, not a crash.
set +e
message=$(env -u DISPLAY "$NIMBREL" 2>&1 </dev/null)
status=$?
set -e
expect_eq "without a display it exits with 1" "$status" 1
expect_eq "and says so" "$(grep -c "nimbrel: Can't open display" <<<"$message")" 1

# Neither the window's font nor Liberation Sans: it falls back to the sans
# serif there is and still shows its window.
empty=$(mktemp -d)
printf '<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%s</cachedir></fontconfig>\n' "$empty" >"$empty/fonts.conf"
FONTCONFIG_FILE="$empty/fonts.conf" PROGRAM_OUTPUT="$empty/output" start_program
expect_eq "without its fonts the window still appears" "$(kill -0 "$PROGRAM_PID" && echo running)" running
type_text 12; keys Return Return Return Return
expect_copied "and still converts" 201326592
# Closing the window, as a window manager does, ends the program cleanly:
# status 0 and nothing said (in the sanitizer build: no report).
"$CLOSE_WINDOW" "$MAIN_WINDOW"
for _ in $(seq 1 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
expect_eq "closing the window ends the program" "$(kill -0 "$PROGRAM_PID" 2>/dev/null && echo running || echo ended)" ended
set +e
wait "$PROGRAM_PID" 2>/dev/null
status=$?
set -e
trap - EXIT
expect_eq "with status 0" "$status" 0
expect_eq "and without output" "$(cat "$empty/output")" ""
rm -rf "$empty"

# The X server goes away while the window is open: the process ends.
saved_display=$DISPLAY
unset DISPLAY
start_xvfb
"$NIMBREL" &
pid=$!
timeout 10 xdotool search --sync --onlyvisible --name '^ Nimbrel$' >/dev/null
stop_xvfb
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
expect_eq "when the X server goes away the program ends" "$(kill -0 "$pid" 2>/dev/null && echo running || echo ended)" ended
kill "$pid" 2>/dev/null || true
export DISPLAY=$saved_display

trap - EXIT
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
