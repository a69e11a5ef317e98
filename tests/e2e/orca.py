#!/usr/bin/python3
"""What a screen reader user hears, step by step: Debian's Orca with speech
off writes what it would say into its debug log ("SPEECH OUTPUT: '...'");
the window is driven with real X input (xdotool), and after each step the
lines Orca spoke in it are compared with what a person is to hear.

Usage: orca.py [--gtk-peer] PROGRAM [ARGUMENT...], inside a private D-Bus
session, on the X server in DISPLAY, with private home and settings folders
(orca.sh makes them), under a window manager. The window is titled " Nimbrel".

Calibration. The same steps were run against a GTK 3 window with the same
kinds of controls (orca_peer.py, with --gtk-peer, as e2e.orca_gtk_peer
does): it passes all but the checks marked GTK_CANNOT, which GTK's window
does not give Orca:
  - a Tab between two of its spin buttons, or to an entry, and Enter to a
    result are told as the text alone ("0", "selected"): GTK tells the
    focus twice, and Orca takes the caret event that follows instead;
  - when its error box closes, GTK hands the focus back without a word;
  - its link buttons are push buttons in flat review;
  - as its menu closes, it tells the result's text apart from its name.
The result's menu (orca_peer.py adds the last two entries to GTK's own
editing commands) is heard alike in both: "menu.", then each entry.
Typing over an octet's selected text, GTK's spin button says "Text
unselected." after the first character as Nimbrel does; a step (Up) is
told once by the value, for both.
With the octets related to their label as well (orca_peer.py labelled-by)
the peer fails the first step: Orca says "Ip address: Ip address: 1 of 4".
Against Nimbrel each of these faults, planted once, fails the test: no
activation (neither window:activate nor the ACTIVE state) when the window
gets the input focus: the first step hears nothing, 10 checks fail; the
octets also related to their label: "Ip address: Ip address: 1 of 4", 5
fail; no ATK key event listener: no key echo, and no flat review, whose
keys Orca takes through that listener, 11 fail. (window:activate alone
missing is not heard: Orca takes the ACTIVE state change as well.)
The value of an octet told after each typed character as well: "1", "1",
"6", "16", "8", "168", 1 fails; the value of a step told after its text
and caret, not before: "169" twice, 1 fails; no text attribute runs (a run
of no characters): each field's text is left out when its focus is told
("entry selected."), 2 fail; the links with the label role: 1 fails; the result menu's highlighted
entry not told to the bus: the entries are not heard, 1 fails."""
import os
import re
import signal
import subprocess
import sys
import time

args = sys.argv[1:]
PEER = bool(args) and args[0] == "--gtk-peer"
if PEER:
    args = args[1:]
PROGRAM = args
WORK = os.environ["ORCA_TEST_WORK"]
LOG = os.path.join(WORK, "orca-debug.log")
checks = failures = 0


def report(ok, what, detail=""):
    global checks, failures
    checks += 1
    if ok:
        print("ok:", what)
    else:
        failures += 1
        print("FAIL: %s%s" % (what, ": " + detail if detail else ""))


def finish(code=None):
    print("%d passed, %d failed" % (checks - failures, failures))
    sys.exit(code if code is not None else (1 if failures else 0))


# The desktop turns its screen reader on: the setting that GNOME's
# accessibility menu writes, which the accessibility bus publishes as
# org.a11y.Status ScreenReaderEnabled (and which Orca follows: it ends
# when the setting goes off).
subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                "screen-reader-enabled", "true"], check=True)


def bus_status():
    out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                          "--object-path", "/org/a11y/bus", "--method",
                          "org.freedesktop.DBus.Properties.Get", "org.a11y.Status",
                          "ScreenReaderEnabled"], capture_output=True, text=True)
    return out.stdout.strip()


status = bus_status()
report(status == "(<true>,)", "the accessibility bus says a screen reader is on", status)

# Orca as its own command starts it (/usr/bin/orca --replace), with its
# debug log at the level that holds what it says, line by line, and with no
# synthesizer to say it: its speech stays on (with --disable=speech it
# leaves out of its log what it says through its messages, such as every
# line of its flat review), but it finds no speech server. The search for
# other Orcas of this user, which would see (and --replace would kill)
# those of other sessions on this machine, is kept to this session.
LAUNCH = r"""
import sys
path = "/usr/bin/orca"
orca_command = {"__name__": "orca_command", "__file__": path}
exec(compile(open(path).read(), path, "exec"), orca_command)
orca_command["otherOrcas"] = lambda: []
orca_command["setProcessName"] = lambda name: None
from orca import debug, speech
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
speech._initSpeechServer = lambda module, info: None
sys.argv = ["orca", "--replace"]
sys.exit(orca_command["main"]())
"""
orca = subprocess.Popen(["/usr/bin/python3", "-c", LAUNCH, LOG], stdout=subprocess.DEVNULL)
program = None


def clean_up():
    for process in (program, orca):
        if process is not None and process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def log_lines():
    try:
        with open(LOG, errors="replace") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def wait_for_log(pattern, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if any(re.search(pattern, line) for line in log_lines()):
            return True
        time.sleep(0.05)
    return False


SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{].*[\]}]\s*$")


def spoken(lines):
    return [m.group(1).rstrip() for m in map(SPOKEN.search, lines) if m]


try:
    if not wait_for_log(r"ORCA: ATSPI registry initialized", 30):
        report(False, "Orca starts", "\n".join(log_lines()[-20:]))
        finish(1)
    time.sleep(0.5)

    def step(action, settle=0.8, seconds=6):
        """Does ACTION and returns what Orca said from then on, once it has
        said nothing more for SETTLE seconds (at most SECONDS)."""
        start = len(log_lines())
        action()
        end = time.monotonic() + seconds
        said, last, quiet_since = [], None, time.monotonic()
        while time.monotonic() < end:
            said = spoken(log_lines()[start:])
            if said != last:
                last, quiet_since = said, time.monotonic()
            elif time.monotonic() - quiet_since >= settle:
                break
            time.sleep(0.05)
        return said

    def xdotool(*arguments):
        subprocess.run(["xdotool", *arguments], check=True)

    def keys(*names):
        return lambda: xdotool("key", "--delay", "150", *names)

    def expect(what, said, wanted):
        report(said == wanted, what, "heard %r, expected %r" % (said, wanted))

    def expect_in(what, said, wanted):
        """Each of WANTED is heard, in this order, among what was said."""
        rest = list(said)
        for w in wanted:
            if w not in rest:
                report(False, what, "heard %r, expected %r among it" % (said, w))
                return
            rest = rest[rest.index(w) + 1:]
        report(True, what)

    def start():
        global program
        program = subprocess.Popen(PROGRAM, stderr=subprocess.PIPE)
        found = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible",
                                "--name", "^ Nimbrel$"], capture_output=True, text=True)
        if not found.stdout.split():
            report(False, "the window appears")
            finish(1)

    # The window manager gives the new window the input focus at once:
    # the program may still be joining the bus then.
    said = step(start, settle=1.0, seconds=8)
    expect("the window's focus tells the frame, its panel and the first octet, label once",
           said, [" Nimbrel frame.", " Ip To Decimal  panel.", "Ip address: 1 of 4 0 spin button."])

    # Tab: each octet by its label once and its place; then the decimal
    # field by its label, in its panel. Key echo says the key first.
    for place in (2, 3, 4):
        said = step(keys("Tab"))
        if PEER:  # GTK_CANNOT: its second focus event
            expect_in("Tab to octet %d is echoed" % place, said, ["tab"])
        else:
            expect("Tab to octet %d: its label once, its place, value and role" % place,
                   said, ["tab", "Ip address: %d of 4 0 spin button." % place])
    said = step(keys("Tab"))
    if PEER:  # GTK_CANNOT: Orca takes its caret event here too
        expect_in("Tab to the decimal field is echoed", said, ["tab"])
    else:
        expect("Tab to the decimal field tells its panel and its label",
               said, ["tab", " Decimal To Ip  panel.", "Decimal Ip address: entry 0 selected."])

    # Key echo: the keys, and the text they remove, as for any GTK window.
    said = step(keys("ctrl+a", "BackSpace"))
    expect_in("Ctrl+A and BackSpace are echoed", said, ["left control", "a", "backspace"])
    # Typing is told by its keys: the characters inserted, not the whole
    # text again after each.
    said = step(lambda: xdotool("type", "--delay", "200", "168"))
    expect("typing 168 tells each key once, not the text so far", said, ["1", "6", "8"])

    # Enter to the result, selected: told once by its label as read only.
    said = step(keys("Return"))
    if not PEER:  # GTK_CANNOT: Orca takes its caret event here too
        expect("Enter to the result tells it once by its label, as read only",
               said, ["return", "Ip address: read only entry 0.0.0.168 selected."])

    # The result's menu, by keyboard: the Menu key opens it, the arrows
    # read each entry's text, Enter copies the form and closes it.
    said = step(keys("Menu"))
    expect("the Menu key opens the result's menu", said, ["menu."])
    entries = [step(keys("Up")), step(keys("Up")), step(keys("Down"))]
    expect("the arrows read each entry, its form with the value", entries,
           [["Copy as reverse DNS: 168.0.0.0.in-addr.arpa."],
            ["Copy as IPv6 (IPv4-mapped): ::ffff:0.0.0.168."],
            ["Copy as reverse DNS: 168.0.0.0.in-addr.arpa."]])
    said = step(keys("Return"))
    if not PEER:  # GTK_CANNOT: it tells the field's text apart from its name
        expect_in("closing it tells the result again", said,
                  ["Ip address: read only entry 0.0.0.168 selected."])
    copied = subprocess.run(["timeout", "5", "xclip", "-o", "-selection", "clipboard"],
                            capture_output=True, text=True).stdout
    expect("Enter copied the entry's form", copied, "168.0.0.0.in-addr.arpa")

    # Back in the octets, the first one's text selected: typing replaces
    # it, told by the characters typed as in the decimal field (and, as
    # for GTK's spin button, that the selection went); the value that
    # follows each is not told again ("1", "16", "168").
    step(keys("Return", "Tab"))
    said = step(lambda: xdotool("type", "--delay", "200", "168"))
    expect("typing 168 into an octet tells each key once", said,
           ["1", "Text unselected.", "6", "8"])
    # A step tells the value it sets, once.
    said = step(keys("Up"))
    expect("Up steps the octet and tells its new value once", said, ["169"])

    # A lone "-" is no number and opens the error box.
    said = step(keys("ctrl+a", "minus"), settle=1.0)
    message = "'-' is not a valid integer value."
    report(said.count(message) + sum(message in s and s != message for s in said) == 1,
           "the error box's message is said once", "heard %r" % said)
    expect_in("the error box: its title, its message, its button", said,
              ["dash", "alert Nimbrel.", message, "OK push button."])
    said = step(keys("Return"), settle=1.0)
    if not PEER:  # GTK_CANNOT: its dialog hands the focus back without a word
        expect_in("closing it tells the field that has the focus again", said,
                  [" Nimbrel frame.", "Ip address: 1 of 4 - spin button."])

    # The About panel in Orca's flat review (the keypad's minus), from its
    # last line (Orca's modifier, the keypad's Insert, with Page Up) up.
    said = step(keys("KP_Subtract"))
    expect_in("flat review starts", said, ["Entering flat review."])
    lines = [step(keys("KP_Insert+KP_Page_Up"))]
    # On each line, Orca's review of the object under it (its modifier with
    # the keypad's 5) names it with its role: the link at the end of the
    # last line, a word back its label; on the line above, two words on,
    # the other link. A link tells its address as its description.
    objects = [step(keys("KP_Insert+KP_Begin"))]
    step(keys("KP_Left"))
    objects.append(step(keys("KP_Insert+KP_Begin")))
    lines.append(step(keys("KP_Home")))
    step(keys("KP_Right", "KP_Right"))
    objects.append(step(keys("KP_Insert+KP_Begin")))
    lines.append(step(keys("KP_Home")))
    if PEER:  # GTK_CANNOT: its link buttons are push buttons
        expect("flat review names the label by its role", objects[1], ["E-Mail: label."])
    else:
        expect("flat review names each link as a link, and the label as a label", objects,
               [["nimbrel@example.org link.", "mailto:nimbrel@example.org."], ["E-Mail: label."],
                ["The Nimbrel project, 2026 link.", "https://nimbrel.example.org/"]])
    expect("flat review reads the About panel's last lines, label and link",
           lines[:2], [["E-Mail: nimbrel@example.org"], ["Created By: The Nimbrel project, 2026"]])
    # The notice wraps where its toolkit wraps it: its last line.
    report(len(lines[2]) == 1 and lines[2][0].endswith(" pass it on whole and unchanged.")
           and "Created By:" not in lines[2][0], "and then the notice's last line",
           "heard %r" % lines[2])
    step(keys("KP_Subtract"))
except Exception as error:  # noqa: BLE001 - what was not foreseen fails too
    report(False, "the test ran to its end", repr(error))
finally:
    clean_up()
    if os.environ.get("NIMBREL_ORCA_LOG"):  # where to keep Orca's log
        subprocess.run(["cp", LOG, os.environ["NIMBREL_ORCA_LOG"]])
if program is not None and program.stderr is not None:
    errors = program.stderr.read().decode(errors="replace")
    report(program.returncode in (0, -signal.SIGTERM) and errors == "",
           "the program ended cleanly and said nothing on stderr",
           "status %s, stderr %r" % (program.returncode, errors))
finish()
