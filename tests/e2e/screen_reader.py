#!/usr/bin/python3
"""End to end through the accessibility bus: reads Nimbrel's window as a
screen reader does (pyatspi), types into it with real X input (xdotool), and
uses a link and the error box through their actions. With METER_WINDOW, then
reads the tests' own control kind in the window that program shows.
Usage: screen_reader.py NIMBREL CLOSE_WINDOW [METER_WINDOW], inside a D-Bus
session that offers the accessibility bus, on the X server in DISPLAY."""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi
from gi.repository import GLib

NIMBREL, CLOSE_WINDOW = sys.argv[1], sys.argv[2]
METER_WINDOW = sys.argv[3] if len(sys.argv) > 3 else None
checks = failures = 0


def expect_eq(what, actual, expected):
    global checks, failures
    checks += 1
    if actual == expected:
        print("ok:", what)
    else:
        failures += 1
        print("FAIL: %s: got %r, expected %r" % (what, actual, expected))


def pump(seconds):
    """Lets the bus deliver what is pending, for about SECONDS."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(predicate, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        pump(0.05)
    return predicate()


def gone(accessible):
    """Whether ACCESSIBLE has left the bus: its application has, or it is no
    longer among the application's objects (libatspi then tells it as
    defunct, and fails whatever else is read of it)."""
    return accessible.getState().contains(pyatspi.STATE_DEFUNCT)


def unless_gone(read, accessible):
    """READ(ACCESSIBLE), or None if ACCESSIBLE left the bus as it was read.
    What fails of an object that is still there fails the test."""
    try:
        return read(accessible)
    except GLib.Error:
        if gone(accessible):
            return None
        raise


def present(obj):
    """The children of OBJ that are there now, with their roles: one that
    goes away as it is read (a child that reads as None, or is gone) is
    left out. OBJ itself must be there."""
    children = ((c, unless_gone(pyatspi.Accessible.getRoleName, c)) for c in obj if c is not None)
    return [(c, role) for c, role in children if role is not None]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)
    pump(0.2)


events = []


def on_event(event):
    events.append((event.type, event.source, event.detail1, event.detail2, event.any_data))


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:text-changed", "object:children-changed")

# The desktop's opener is a stand-in that records what it was asked to open.
opener = tempfile.mkdtemp()
with open(os.path.join(opener, "xdg-open"), "w") as script:
    script.write('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' % opener)
os.chmod(os.path.join(opener, "xdg-open"), 0o755)
environment = dict(os.environ, PATH=opener + ":" + os.environ["PATH"])
errors = tempfile.TemporaryFile()


def assistive_technology(on):
    """Turns the desktop's assistive technology on or off, as its settings
    do: org.a11y.Status IsEnabled on the accessibility bus's launcher."""
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                    "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                    "org.a11y.Status", "IsEnabled", "<%s>" % ("true" if on else "false")],
                   check=True, stdout=subprocess.DEVNULL)


assistive_technology(False)
program = subprocess.Popen([NIMBREL], env=environment, stderr=errors)


others = []


def clean_up():
    """However the test ends, the programs do not outlive it."""
    for started in [program, *others]:
        if started.poll() is None:
            started.kill()
            started.wait()
    shutil.rmtree(opener, ignore_errors=True)


atexit.register(clean_up)


def give_up(why):
    """A failure after which nothing more can be checked."""
    print("FAIL:", why)
    print("%d passed, %d failed" % (checks - failures, failures + 1))
    sys.exit(1)


def on_error(kind, value, trace):
    """What was not foreseen fails too, with where it happened."""
    print("FAIL: %s" % "".join(traceback.format_exception_only(kind, value)).strip())
    traceback.print_tb(trace)
    print("%d passed, %d failed" % (checks - failures, failures + 1))


sys.excepthook = on_error


def desktop_child(desktop, index):
    """The desktop's child at INDEX, or None if the list has shrunk below
    it as it was read."""
    try:
        return desktop.getChildAtIndex(index)
    except GLib.Error:
        return None


def applications():
    """The applications on the desktop, with their names. Programs come and
    go as the desktop is read, and one that leaves moves those after it up
    a place: it is read again until no application came or went during a
    reading (for at most two seconds; then those that stayed are given).
    One that leaves as it is read is left out (or reads as "")."""
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + 2
    while True:
        listed = [desktop_child(desktop, i) for i in range(desktop.childCount)]
        named = [(app, unless_gone(lambda a: a.name, app)) for app in listed if app is not None]
        named = [(app, name) for app, name in named if name is not None]
        steady = len(named) == len(listed) and desktop.childCount == len(listed)
        if steady or time.monotonic() > end:
            return named
        pump(0.05)


def find_app(name="Nimbrel"):
    return next((app for app, app_name in applications() if app_name == name), None)


def module_loaded():
    with open("/proc/%d/maps" % program.pid) as maps:
        return "nimbrel-accessibility.so" in maps.read()


# With assistive technology off, the program stays off the bus and loads
# nothing of it; turned on while it runs, it joins; off, it leaves.
subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                "^ Nimbrel$"], capture_output=True)
pump(1.0)
expect_eq("with assistive technology off: not on the bus, no module loaded",
          (find_app() is None, module_loaded()), (True, False))
for on in (True, False, True):
    assistive_technology(on)
    since = time.monotonic()
    wait_for(lambda: (find_app() is not None) == on, 5)
    expect_eq("turned %s, the program %s the bus" % (("on", "joins") if on else ("off", "leaves")),
              find_app() is not None, on)
    print("  (in %.2f s)" % (time.monotonic() - since))
app = wait_for(find_app)
if app is None:
    give_up("Nimbrel is not on the accessibility bus")
shown = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible",
                        "--name", "^ Nimbrel$"], capture_output=True, text=True).stdout.split()
if not shown:
    give_up("Nimbrel's window is not shown")
window = shown[0]
xdotool("windowfocus", "--sync", window)
frame = app[0]


def by_name(parent, role, name):
    found = pyatspi.findAllDescendants(
        parent, lambda o: o.getRoleName() == role and o.name == name)
    return found[0] if len(found) == 1 else None


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def labelled_by(accessible):
    return [r.getTarget(i).name for r in accessible.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(r.getNTargets())]


def text(accessible):
    return accessible.queryText().getText(0, -1)


# What a screen reader finds: roles, names, labels, states.
expect_eq("the application", (app.getRoleName(), app.name), ("application", "Nimbrel"))
expect_eq("its window", (frame.getRoleName(), frame.name), ("frame", " Nimbrel"))
expect_eq("the panels", [(c.getRoleName(), c.name) for c in frame],
          [("panel", " Ip To Decimal "), ("panel", " Decimal To Ip "), ("panel", " About ")])
left, right, about = frame[0], frame[1], frame[2]
expect_eq("the labels and fields of the left panel", [(c.getRoleName(), c.name) for c in left], [
    ("label", "Ip address:"), ("label", "Decimal Ip address:"),
    ("label", "."), ("label", "."), ("label", "."),
    ("entry", "Decimal Ip address:"),
    ("spin button", "Ip address: 1 of 4"), ("spin button", "Ip address: 2 of 4"),
    ("spin button", "Ip address: 3 of 4"), ("spin button", "Ip address: 4 of 4")])
expect_eq("the labels and fields of the right panel", [(c.getRoleName(), c.name) for c in right], [
    ("label", "Ip address:"), ("label", "Decimal Ip address:"),
    ("entry", "Ip address:"), ("entry", "Decimal Ip address:")])
expect_eq("the About panel", [c.getRoleName() for c in about],
          ["label", "label", "link", "label", "link"])

octets = [left[6 + i] for i in range(4)]
special_ip, ip, decimal = left[5], right[2], right[3]
fields = {"SpecialIp": special_ip, "ip": ip, "decimal": decimal,
          **{"ip%d" % (i + 1): o for i, o in enumerate(octets)}}
# A field named by its label alone points to it; the octets, whose names
# add their place, do not (a screen reader would say the label twice).
expect_eq("each field named by its label alone is labelled by it",
          {n: labelled_by(f) for n, f in fields.items()},
          {"SpecialIp": ["Decimal Ip address:"], "ip": ["Ip address:"],
           "decimal": ["Decimal Ip address:"], **{"ip%d" % (i + 1): [] for i in range(4)}})
editable = {"focusable", "editable", "selectable text", "single line"}
read_only = {"focusable", "read only", "selectable text", "single line"}
field_states = {n: states(f) & (editable | read_only | {"focused"}) for n, f in fields.items()}
expect_eq("states of the fields", field_states, {
    "ip1": editable | {"focused"}, "ip2": editable, "ip3": editable, "ip4": editable,
    "decimal": editable, "SpecialIp": read_only, "ip": read_only})
expect_eq("labels take no focus", [("focusable" in states(c)) for c in [left[i] for i in range(5)]], [False] * 5)
value = octets[0].queryValue()
expect_eq("an octet's value and range", (value.currentValue, value.minimumValue,
                                          value.maximumValue), (0.0, 0.0, 255.0))
expect_eq("the results' texts", (text(special_ip), text(ip)), ("0", "0.0.0.0"))

# Typing with real keys: the focus moves field by field and the result
# follows. The text-changed events are enough to follow the result's text.
events.clear()
follow = "0"
followed = 0


def follow_result():
    """The result's text as the text-changed events so far tell it."""
    global follow, followed
    for kind, source, offset, length, data in events[followed:]:
        if source == special_ip and kind == "object:text-changed:delete":
            follow = follow[:offset] + follow[offset + length:]
        elif source == special_ip and kind == "object:text-changed:insert":
            follow = follow[:offset] + data + follow[offset:]
    followed = len(events)
    return follow


told = []
for digits, result in (("192", "3221225472"), ("168", "3232235520"), ("1", "3232235776"),
                       ("1", "3232235777")):
    xdotool("type", "--delay", "20", digits)
    wait_for(lambda: follow_result() == result, 3)
    told.append(follow_result())
    xdotool("key", "Return")
wait_for(lambda: text(special_ip) == "3232235777")
pump(0.3)
expect_eq("each rewritten result is told as it is written", told,
          ["3221225472", "3232235520", "3232235776", "3232235777"])
expect_eq("the result's text", text(special_ip), "3232235777")
selection = special_ip.queryText().getSelection(0)
expect_eq("the result is selected", (selection[0], selection[1]), (0, 10))
expect_eq("the first octet's value", octets[0].queryValue().currentValue, 192.0)
focused = [e[1].name for e in events if e[0] == "object:state-changed:focused" and e[2] == 1]
expect_eq("the focus goes from octet to octet, then to the result", focused,
          ["Ip address: 2 of 4", "Ip address: 3 of 4", "Ip address: 4 of 4",
           "Decimal Ip address:"])
expect_eq("the result's text as its events tell it", follow_result(), "3232235777")
expect_eq("the result is focused", "focused" in states(special_ip), True)

# Editing through the editable-text interface goes through the field's own
# rules, as pasting does: MaxLength holds (ten digits), the key filter does
# not apply, and each edit is a change that converts. A read-only result
# takes no edit.
editing = decimal.queryEditableText()
editing.setTextContents("3232235777123")
wait_for(lambda: text(ip) == "192.168.1.1", 3)
expect_eq("set contents: held to MaxLength, and converted",
          (text(decimal), text(ip)), ("3232235777", "192.168.1.1"))
editing.deleteText(0, 1)
wait_for(lambda: text(decimal) == "232235777", 3)
editing.insertText(0, "-", 1)
wait_for(lambda: text(decimal) == "-232235777", 3)
expect_eq("delete and insert: no key filter, converted",
          (text(decimal), text(ip)), ("-232235777", "Invalid Decimal Ip adress"))
editing.setTextContents("3232235777")
wait_for(lambda: text(ip) == "192.168.1.1", 3)
editing.copyText(0, 4)
pump(0.3)
clipboard = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                           text=True).stdout
expect_eq("copy a stretch to the clipboard", clipboard, "3232")
editing.deleteText(0, -1)
wait_for(lambda: text(decimal) == "", 3)
editing.pasteText(0)
wait_for(lambda: text(decimal) == "3232", 3)
expect_eq("paste at a place", (text(decimal), text(ip)), ("3232", "0.0.12.160"))
editing.cutText(1, 3)
wait_for(lambda: text(decimal) == "32", 3)
pump(0.3)
clipboard = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                           text=True).stdout
expect_eq("cut a stretch", (text(decimal), clipboard), ("32", "23"))
ip.queryEditableText().setTextContents("1.2.3.4")
pump(0.3)
expect_eq("a read-only result takes no edit", text(ip), "0.0.0.32")

# Where each character is drawn, and the character at a point: the
# decimal field's digits side by side inside it, in window and screen
# coordinates alike.
editing.setTextContents("3232235777")
wait_for(lambda: text(decimal) == "3232235777", 3)
pump(0.3)
reading = decimal.queryText()
field = decimal.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
boxes = [reading.getCharacterExtents(i, pyatspi.WINDOW_COORDS) for i in range(10)]
inside = all(field.x <= x and x + w <= field.x + field.width and field.y <= y and
             y + h <= field.y + field.height and w > 0 and h > 0 for x, y, w, h in boxes)
expect_eq("each digit is drawn inside the field", inside, True)
expect_eq("side by side on one line",
          all(b[0] == a[0] + a[2] and b[1] == a[1] for a, b in zip(boxes, boxes[1:])), True)
screen = decimal.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
moved = [(x + screen.x - field.x, y + screen.y - field.y, w, h) for x, y, w, h in boxes]
expect_eq("the same on the screen",
          [reading.getCharacterExtents(i, pyatspi.DESKTOP_COORDS) for i in range(10)], moved)
x, y, w, h = boxes[4]
expect_eq("the character at a point: the fifth digit, outside the text none",
          (reading.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.WINDOW_COORDS),
           reading.getOffsetAtPoint(moved[4][0] + w // 2, moved[4][1] + h // 2,
                                    pyatspi.DESKTOP_COORDS),
           reading.getOffsetAtPoint(field.x + field.width - 3, y + h // 2,
                                    pyatspi.WINDOW_COORDS)), (4, 4, -1))

# A link, through its one action.
link = by_name(about, "link", "The Nimbrel project, 2026")
expect_eq("the project's link is there, once", link is not None, True)
if link is not None:
    action = link.queryAction()
    expect_eq("a link has one action, click",
              [action.getName(i) for i in range(action.nActions)], ["click"])
    action.doAction(0)
    opened = os.path.join(opener, "opened")
    wait_for(lambda: os.path.exists(opened) and os.path.getsize(opened) > 0)
    pump(0.5)
    with open(opened) if os.path.exists(opened) else open(os.devnull) as f:
        expect_eq("its click opens its address once", f.read(), "https://nimbrel.example.org/\n")

# The error box: Enter goes back to the first octet; a lone "-" is no number.
xdotool("key", "Return")
events.clear()
xdotool("type", "-")
alert = wait_for(lambda: next((c for c, role in present(app) if role == "alert"), None))
expect_eq("an alert opens", alert is not None, True)
if alert is not None:
    expect_eq("titled by the program", alert.name, "Nimbrel")
    expect_eq("with its message and its button", [(c.getRoleName(), c.name) for c in alert],
              [("label", "'-' is not a valid integer value."), ("push button", "OK")])
    expect_eq("whose text is the message", text(alert[0]), "'-' is not a valid integer value.")
    added = [e for e in events if e[0] == "object:children-changed:add" and e[1] == app]
    expect_eq("the application says the alert came", len(added), 1)
    pump(0.2)
    expect_eq("the button has the focus", "focused" in states(alert[1]), True)
    events.clear()
    alert[1].queryAction().doAction(0)
    wait_for(lambda: all(role != "alert" for _, role in present(app)))
    expect_eq("its click closes the box", [role for _, role in present(app)], ["frame"])
    pump(0.3)
    # A focus the box's button told late comes from an object now gone.
    focused = [unless_gone(lambda a: a.name, e[1]) for e in events
               if e[0] == "object:state-changed:focused" and e[2] == 1]
    expect_eq("the focus returns to the first octet", focused[-1:], ["Ip address: 1 of 4"])
expect_eq("the first octet keeps its text", text(octets[0]), "-")

subprocess.run([CLOSE_WINDOW, window], check=True)
try:
    status = program.wait(10)
except subprocess.TimeoutExpired:
    program.kill()
    status = "still running"
expect_eq("closing the window ends the program cleanly", status, 0)
errors.seek(0)
expect_eq("it reports nothing on stderr", errors.read().decode(), "")

# A control kind of the tests' own, added in the places a kind is added:
# the screen reader reads it by the role its descriptor gives, named by its
# caption, with its value.
if METER_WINDOW:
    meter_errors = tempfile.TemporaryFile()
    meter_program = subprocess.Popen([METER_WINDOW], stderr=meter_errors)
    others.append(meter_program)
    meter_app = wait_for(lambda: find_app("Nimbrel meter"))
    if meter_app is None:
        give_up("the meter's window is not on the accessibility bus")
    found = pyatspi.findAllDescendants(
        meter_app[0], lambda o: o.getRoleName() in ("label", "level bar"))
    expect_eq("the meter's window: its label, and the meter as a level bar",
              [(o.getRoleName(), o.name) for o in found],
              [("label", "Level:"), ("level bar", "Level")])
    meter = by_name(meter_app[0], "level bar", "Level")
    if meter is None:
        give_up("no meter to read")
    level = meter.queryValue()
    expect_eq("the meter's value and range",
              (level.currentValue, level.minimumValue, level.maximumValue), (7.0, 0.0, 10.0))
    expect_eq("a meter takes no focus", "focusable" in states(meter), False)
    shown = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", "^ Meter$"], capture_output=True, text=True).stdout.split()
    if shown:
        subprocess.run([CLOSE_WINDOW, shown[0]], check=True)
    try:
        status = meter_program.wait(10)
    except subprocess.TimeoutExpired:
        meter_program.kill()
        status = "still running"
    expect_eq("closing the meter's window ends it cleanly", status, 0)
    meter_errors.seek(0)
    expect_eq("the meter's window reports nothing on stderr", meter_errors.read().decode(), "")
print("%d passed, %d failed" % (checks - failures, failures))
sys.exit(1 if failures else 0)
