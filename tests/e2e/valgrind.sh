#!/usr/bin/env bash
# One scripted session under valgrind: start, a few conversions, an error
# box, close. Valgrind must report no errors and no definite leaks.
# Usage: valgrind.sh NIMBREL CLOSE_WINDOW SUPPRESSIONS
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW=${2:?}
log=$(mktemp)
REAL=$NIMBREL
NIMBREL=$(mktemp)
cat >"$NIMBREL" <<WRAP
#!/bin/sh
exec valgrind --quiet --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --suppressions=${3:?} --log-file=$log "$REAL"
WRAP
chmod +x "$NIMBREL"
# Under valgrind the program starts and answers slowly.
SETTLE=0.6
START_TIMEOUT=60
start_program
type_text 10; keys Return
type_text 20; keys Return Return Return Tab
type_text 4294967295; keys Return
expect_copied "converts under valgrind" 255.255.255.255
keys Return Tab BackSpace Tab
type_text 7
timeout 20 xdotool search --sync --onlyvisible --name '^Nimbrel$' >/dev/null
keys Return
settle
sleep 0.5
"$CLOSE_WINDOW" "$MAIN_WINDOW"
set +e
wait "$PROGRAM_PID"
status=$?
set -e
trap - EXIT
expect_eq "valgrind found no errors and no definite leaks" "$status" 0
[ "$status" -eq 0 ] || cat "$log"
rm -f "$log" "$NIMBREL"
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
