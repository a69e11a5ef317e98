#!/usr/bin/env bash
# What is copied outlives the window, as on every Linux desktop: under the
# clipboard manager that Debian's Xfce runs (xfsettingsd, which owns
# CLIPBOARD_MANAGER), a result copied with Ctrl+C, and the error box's text
# copied with Ctrl+C, are still pasted by another program (xclip) after the
# window has been closed (WM_DELETE_WINDOW) and the program has ended with
# status 0. With no manager the program ends as quickly as before, and the
# copied text goes with it; with a manager that never answers it ends a
# second later, with status 0. On a private Xvfb under openbox, in a private
# D-Bus session (xfsettingsd keeps its settings through xfconfd there) and
# home.
# Calibrated: a GTK 3 window (clipboard_peer.py, "--peer") keeps its copied
# text 5 times of 5; the program without its handover at exit kept it 0 of 5.
# Usage: clipboard_manager.sh NIMBREL CLOSE_WINDOW
#        clipboard_manager.sh --peer PEER.py CLOSE_WINDOW
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A private session bus, for xfsettingsd's settings daemon.
source "$here/session_bus.sh"
in_private_session "$0" "$@"
peer=
if [ "${1:-}" = --peer ]; then
    peer=1
    export NIMBREL_LAUNCHER=/usr/bin/python3
    shift
fi
source "$here/lib.sh"
CLOSE_WINDOW=${2:?usage: $0 NIMBREL CLOSE_WINDOW}
source "$here/../../scripts/xvfb.sh"
unset DISPLAY
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_xvfb
start_openbox
manager=
stop_manager() {
    [ -z "$manager" ] || { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }
    manager=
}
cleanup() {
    kill "${PROGRAM_PID:-}" 2>/dev/null || true
    stop_manager
    kill "$WM_PID" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# manager_owned: whether a clipboard manager owns CLIPBOARD_MANAGER (GDK's
# own test of it).
manager_owned() {
    /usr/bin/python3 -c 'import gi; gi.require_version("Gdk", "3.0"); from gi.repository import Gdk
print(Gdk.Display.get_default().supports_clipboard_persistence())' 2>/dev/null
}
start_manager() {
    xfsettingsd --no-daemon --replace >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 1 100); do
        [ "$(manager_owned)" != True ] || return 0
        sleep 0.1
    done
    echo "FAIL: xfsettingsd does not own CLIPBOARD_MANAGER"
    exit 1
}

# copy_result: in the program, 3232235777 typed into the decimal field and
# the result, which Enter selects, copied; in the peer, its selected text.
copy_result() {
    if [ -z "$peer" ]; then
        keys Tab Tab Tab Tab ctrl+a
        type_text 3232235777
        keys Return
    fi
    expect_copied "while the window is shown, Ctrl+C copies the result" 192.168.1.1
}
# copy_error_box: the error box raised (the first octet emptied, a digit in
# the second) and its text copied, then the box closed.
copy_error_box() {
    keys ctrl+a BackSpace Tab 5
    local box
    box=$(find_window '^Nimbrel$' 10)
    [ -n "$box" ] || { fail "no error box opened"; return; }
    xdotool windowfocus --sync "$box"
    settle
    clear_clipboard
    keys ctrl+c
    settle
    keys Escape
    settle
}
# close_and_read: the window closed as a window manager closes it; in
# CLOSED, the program's status once it has ended, and then what another
# program pastes.
close_and_read() {
    local status=0 started ended
    started=$(date +%s%N)
    "$CLOSE_WINDOW" "$MAIN_WINDOW"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    ended=$((($(date +%s%N) - started) / 1000000))
    echo "(the program ended $ended ms after the close)"
    CLOSED="status $status: $(clipboard)"
}

box_text='---------------------------
Nimbrel
---------------------------
'"'' is not a valid integer value."'
---------------------------
OK
---------------------------'

start_manager
kept=0
for run in 1 2 3 4 5; do
    start_program ${peer:+192.168.1.1}
    trap cleanup EXIT
    copy_result
    close_and_read
    expect_eq "run $run: after the window has closed, the result is pasted" "$CLOSED" "status 0: 192.168.1.1"
    [ "$CLOSED" != "status 0: 192.168.1.1" ] || kept=$((kept + 1))
done
echo "kept $kept of 5"
if [ -z "$peer" ]; then
    start_program
    trap cleanup EXIT
    copy_error_box
    close_and_read
    expect_eq "after the window has closed, the error box's copied text is pasted" "$CLOSED" "status 0: $box_text"
fi

# No manager: nothing to wait for, and nothing keeps the text.
stop_manager
for _ in $(seq 1 50); do
    [ "$(manager_owned)" = True ] || break
    sleep 0.1
done
start_program ${peer:+192.168.1.1}
trap cleanup EXIT
copy_result
close_and_read
expect_eq "with no manager, the program ends with status 0 and its text goes with it" "$CLOSED" "status 0: "

# A manager that never answers (a process that owns CLIPBOARD_MANAGER,
# stopped): the program waits a second for it, not for ever. (Not the peer:
# GTK waits longer.)
if [ -z "$peer" ]; then
    /usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk, Gdk
Gtk.Clipboard.get(Gdk.Atom.intern("CLIPBOARD_MANAGER", False)).set_text("", -1); Gtk.main()' 2>/dev/null &
    manager=$!
    for _ in $(seq 1 100); do
        [ "$(manager_owned)" != True ] || break
        sleep 0.1
    done
    kill -STOP "$manager"
    start_program
    trap cleanup EXIT
    copy_result
    # A program that waited for ever is ended by a watchdog after 10 s, and
    # its status is then not 0.
    (sleep 10 && kill "$PROGRAM_PID" 2>/dev/null) &
    watchdog=$!
    close_and_read
    kill "$watchdog" 2>/dev/null || true
    expect_eq "with a manager that never answers, the program ends by itself with status 0" \
        "${CLOSED%%:*}" "status 0"
    kill -CONT "$manager"
    stop_manager
fi

trap cleanup EXIT
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
