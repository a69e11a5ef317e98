#!/usr/bin/env bash
# End to end through the desktop's accessibility bus (AT-SPI), on a private
# Xvfb and a private D-Bus session. First without a bus, and with a session
# bus that offers no accessibility bus: the program starts and says nothing.
# Then without its accessibility module, or with one that does not load or
# is of another build, which it must then do without. Then screen_reader.py
# reads and drives the window as a screen reader does, and reads the tests'
# own control kind in METER_WINDOW's window.
# Usage: accessibility.sh NIMBREL CLOSE_WINDOW OTHER_BUILD_MODULE METER_WINDOW
set -euo pipefail
NIMBREL=${1:?usage: $0 NIMBREL CLOSE_WINDOW OTHER_BUILD_MODULE METER_WINDOW}
CLOSE_WINDOW=${2:?}
OTHER_BUILD_MODULE=${3:?}
METER_WINDOW=${4:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR
start_xvfb
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
# Private settings: the screen reader's session turns the desktop's
# assistive technology on and off, which its settings keep.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
failures=0

# The module comes after the window's first frame: what it says, and
# whether it is there, are waited for (boundedly) before the window is closed.
ours() { grep -v '^dbus-daemon\[' "$work/stderr" 2>/dev/null; }
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        echo "$child"
        descendants "$child"
    done
}
module_loaded() { # PID: the module is in PID's process or in one under it
    local p
    for p in "$1" $(descendants "$1"); do
        grep -q 'nimbrel-accessibility\.so' "/proc/$p/maps" 2>/dev/null && return 0
    done
    return 1
}

# starts_saying WHAT SAYS [LAUNCHER...]: the window appears, and closing it
# ends the program with status 0; its stderr is one line that matches the
# pattern SAYS, or nothing if SAYS is empty. The program is $program; with
# $loads set to yes, it must have loaded its module before the window is
# closed; set to no, it must not have loaded it a second after the window
# appeared (the bus answers it within milliseconds).
program=$NIMBREL
loads=
starts_saying() {
    local what=$1 says=$2 window status=0 told=ok module=
    shift 2
    "$@" "$program" 2>"$work/stderr" &
    local pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ Nimbrel$' | head -1 || true)
    for _ in $(seq 1 50); do
        if [ -n "$says" ]; then ours >/dev/null && break; fi
        if [ "$loads" = yes ]; then module_loaded "$pid" && break; fi
        [ -z "$says" ] && [ "$loads" != yes ] && break
        sleep 0.1
    done
    if [ "$loads" = yes ]; then module_loaded "$pid" && module=loaded || module="not loaded"; fi
    if [ "$loads" = no ]; then
        sleep 1
        module_loaded "$pid" && module="loaded, which it must not be" || module=none
    fi
    [ -n "$window" ] && "$CLOSE_WINDOW" "$window"
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" || status=$?
    # The session bus's own notes are not the program's.
    ours >"$work/ours" || true
    if [ -z "$says" ]; then
        [ -s "$work/ours" ] && told=
    else
        [ "$(wc -l <"$work/ours")" -eq 1 ] && grep -q -- "$says" "$work/ours" || told=
    fi
    if [ -n "$window" ] && [ "$status" -eq 0 ] && [ -n "$told" ] && [ "$module" != "not loaded" ] && [ "${module#*, }" = "$module" ]; then
        echo "ok: $what"
    else
        echo "FAIL: $what (window '${window}', status $status${module:+, module $module}, stderr:)"
        cat "$work/ours"
        failures=$((failures + 1))
    fi
}
starts_quietly() { starts_saying "$1" "" "${@:2}"; }

starts_quietly "without any bus the program starts and says nothing"
# A session bus whose services do not include the accessibility bus.
cat >"$work/session.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# There it asks the session bus whether assistive technology is on: a bus
# that has no accessibility bus says no, and the module is not loaded.
loads=no
starts_quietly "with a session bus that has no accessibility bus, too (no module loaded)" \
    timeout 30 dbus-run-session --config-file="$work/session.conf" --
# A desktop that names its accessibility bus in the environment has it on.
at_bus=(env AT_SPI_BUS_ADDRESS="unix:path=$work/no-such-bus")
loads=yes
starts_quietly "with an accessibility bus named in the environment, the module loaded" "${at_bus[@]}"
loads=

# Everything of the accessibility bus is in the module, loaded only when a
# bus is offered: the program itself links none of it. Without its module,
# or with one that does not load, it says so once and runs as without a bus.
if ldd "$NIMBREL" | grep -E 'lib(atk|atk-bridge|glib|gobject|gio|dbus)-'; then
    echo "FAIL: the program links the accessibility libraries itself"
    failures=$((failures + 1))
else
    echo "ok: the program links none of the accessibility libraries"
fi
# The module takes nothing from the program but its table: every symbol it
# needs is in the libraries it links (the program exports nothing for it).
module=$(dirname "$NIMBREL")/nimbrel-accessibility.so
if ldd -r "$module" 2>&1 | grep 'undefined symbol'; then
    echo "FAIL: the module needs symbols that its libraries do not have"
    failures=$((failures + 1))
else
    echo "ok: the module needs nothing of the program's own symbols"
fi
mkdir "$work/alone"
cp "$NIMBREL" "$work/alone/"
program=$work/alone/$(basename "$NIMBREL")
starts_saying "without its module, one line says so" \
    '^nimbrel: screen readers cannot read the window: nimbrel-accessibility.so is not installed$' \
    "${at_bus[@]}"
: >"$work/alone/nimbrel-accessibility.so"
starts_saying "with a module that does not load, one line says why" \
    '^nimbrel: screen readers cannot read the window: .*nimbrel-accessibility.so: ' \
    "${at_bus[@]}"
cp "$OTHER_BUILD_MODULE" "$work/alone/nimbrel-accessibility.so"
starts_saying "with a module of another build, one line says so" \
    '^nimbrel: screen readers cannot read the window: .*/nimbrel-accessibility.so is from another build of the program$' \
    "${at_bus[@]}"
program=$NIMBREL

# The screen reader's session: its accessibility bus starts on first use.
# The bus daemons' notes are left out.
timeout 100 dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$NIMBREL" "$CLOSE_WINDOW" "$METER_WINDOW" \
    > >(grep -v '^SpiRegistry daemon') \
    2> >(grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' -e '^X connection to' >&2) ||
    failures=$((failures + 1))
[ "$failures" -eq 0 ]
