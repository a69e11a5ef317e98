#!/usr/bin/env bash
# The program stores nothing: a session of clicks, keys, a drag, the edit's
# menu, an error box, a spin button and a link, then the window closed,
# creates or changes no file. The program runs with a private, empty HOME in
# a private, empty working folder under strace; those two folders and the
# system's FLTK preference folder (/etc/fltk) are compared before and after,
# and the trace of every call that names a file must show none that opens
# one for writing, creates, removes, renames or changes one (attempts that
# fail count too: as another user than root, FLTK's write to /etc/fltk
# fails).
# Calibrated: with Fl::visible_focus(0) back at start the test fails (FLTK
# writes ~/.fltk/fltk.org/fltk.prefs and, as root, /etc/fltk/fltk.org/
# fltk.prefs); without it, but with FLTK left to read its options itself, the
# first click in a field writes them; with the options set in the program it
# passes.
# Usage: stores_nothing.sh NIMBREL CLOSE_WINDOW LAYOUT_POINTS
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW=$(realpath "${2:?usage: $0 NIMBREL CLOSE_WINDOW}")
# The program runs in a folder of its own.
NIMBREL=$(realpath "$NIMBREL")
load_layout "${3:?usage: $0 NIMBREL CLOSE_WINDOW LAYOUT_POINTS}"
work=$(mktemp -d)
mkdir "$work/home" "$work/cwd" "$work/bin"
# The desktop's opener is a stand-in that does nothing.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# snapshot: every file and folder under the compared places, with its kind,
# size, mode, time of change and content digest. The system's folder is
# shared with every FLTK program running on the machine, which may rewrite
# its file as this one runs (with the same content): there only what is
# there and what it holds counts, and the trace below shows any write of
# this program to it.
snapshot() {
    local place
    for place in "$work/home" "$work/cwd" /etc/fltk; do
        if [ -e "$place" ]; then
            if [ "$place" = /etc/fltk ]; then
                find "$place" -printf '%p %y %m\n' | sort
            else
                find "$place" -printf '%p %y %s %m %T@\n' | sort
            fi
            find "$place" -type f -exec md5sum {} + | sort
        else
            echo "$place absent"
        fi
    done
}
snapshot >"$work/before"

cd "$work/cwd"
# LeakSanitizer cannot work under strace: the sanitizer build checks no leaks
# here (the other tests do).
LAUNCHER=(env -i "DISPLAY=$DISPLAY" "HOME=$work/home" "PATH=$work/bin:/usr/bin:/bin" ASAN_OPTIONS=detect_leaks=0
    strace -f -qq -s 1024 -e trace=%file -o "$work/trace")
PROGRAM_OUTPUT=$work/output
start_program

# The decimal field: a click, digits, the arrows, a drag over the text, the
# edit's menu opened and closed.
move_to decimal
xdotool click 1
type_text 3232235777
keys Left Left Right Home End shift+Home
rect_of decimal
xdotool mousemove --window "$MAIN_WINDOW" $((RX + 4)) $((RY + RH / 2)) mousedown 1 \
    mousemove --window "$MAIN_WINDOW" $((RX + RW - 4)) $((RY + RH / 2)) mouseup 1
move_to decimal
xdotool click 3
settle
keys Escape
# The first octet, emptied, and a key in the second: the error box,
# dismissed with Enter.
move_to ip1.text
xdotool click 1
keys ctrl+a BackSpace Tab
type_text 5
box=$(find_window '^Nimbrel$' 10)
expect_eq "an error box opens" "$([ -n "$box" ] && echo open)" open
[ -z "$box" ] || xdotool windowfocus --sync "$box"
settle
keys Return
xdotool windowfocus --sync "$MAIN_WINDOW"
settle
# The focus is back in the second octet: the first is filled again.
keys shift+Tab
type_text 10
# The fourth octet's up button, and the web link (on its first letter).
move_to ip4.up
xdotool click 1
settle
move_to WEBLabel1 start
xdotool click 1
sleep 1

"$CLOSE_WINDOW" "$MAIN_WINDOW"
for _ in $(seq 1 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$PROGRAM_PID" 2>/dev/null || status=$?
trap - EXIT
cd /
expect_eq "closing the window ends the program with status 0" "$status" 0
expect_eq "and without output" "$(cat "$work/output")" ""

snapshot >"$work/after"
expect_eq "the private HOME, the working folder and /etc/fltk are unchanged" \
    "$(diff "$work/before" "$work/after" | grep '^[<>]' || true)" ""
# Every call of the program (and of what it started) that could create or
# change a file, whether it succeeded or not.
calls='creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat'
calls+='|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|mknod|mknodat'
written=$(grep -E -e '^[0-9]+ +(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' \
    -e "^[0-9]+ +($calls)\(" "$work/trace" || true)
expect_eq "strace shows no file opened for writing, made or changed" "$written" ""
# The trace followed the session: the program, and the opener the link's
# click started.
expect_eq "the trace is of the program and of the link's opener" \
    "$(grep -oE 'execve\("[^"]*", \[[^]]*\]' "$work/trace" | sed 's/^execve("[^"]*\///' | paste -sd ' ')" \
    'nimbrel", ["'"$NIMBREL"'"] xdg-open", ["xdg-open", "https://nimbrel.example.org/"]'

rm -rf "$work"
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
