#!/usr/bin/python3
"""A small GTK 3 window with the kinds of controls Nimbrel's window has, for
calibrating the Orca test (orca.py) against a toolkit that Orca knows: four
spin buttons under one label, told apart by their place in their names; an
editable entry and two read-only results under their labels; Tab over the
input fields only, Enter from the fourth octet to the selected result; a
lone "-" in an octet opens an error box; an About panel with a notice and
two links. The results follow the octets and the decimal field loosely (GTK
is not under test here, Orca is).

Usage: orca_peer.py [labelled-by]. With "labelled-by", each octet is also
related to its label, the fault the test must catch: Orca then says the
label twice."""
import sys
import warnings

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Atk", "1.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Atk, Gdk, GLib, Gtk  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
FAULT = sys.argv[1] if len(sys.argv) > 1 else ""

window = Gtk.Window(title=" Nimbrel")
window.set_resizable(False)
rows = Gtk.Grid(row_spacing=4, column_spacing=4, margin=4)
window.add(rows)


def panel(caption, left, top, width=1):
    frame = Gtk.Frame(label=caption)
    grid = Gtk.Grid(row_spacing=2, column_spacing=2, margin=4)
    frame.add(grid)
    rows.attach(frame, left, top, width, 1)
    return grid


def label(grid, text, left, top, width=1, field=None):
    shown = Gtk.Label(label=text, xalign=0)
    grid.attach(shown, left, top, width, 1)
    if field is not None:
        shown.set_mnemonic_widget(field)
    return shown


def entry(text, editable):
    return Gtk.Entry(text=text, editable=editable, width_chars=12)


left = panel(" Ip To Decimal ", 0, 0)
ip_label = label(left, "Ip address:", 0, 0, 4)
octets = []
for i in range(4):
    octet = Gtk.SpinButton.new_with_range(0, 255, 1)
    octet.set_numeric(False)
    octet.set_width_chars(3)
    octet.get_accessible().set_name("Ip address: %d of 4" % (i + 1))
    if FAULT == "labelled-by":
        octet.get_accessible().add_relationship(Atk.RelationType.LABELLED_BY,
                                                ip_label.get_accessible())
    left.attach(octet, i, 1, 1, 1)
    octets.append(octet)
special_ip = entry("0", False)
label(left, "Decimal Ip address:", 0, 2, 4, special_ip)
left.attach(special_ip, 0, 3, 4, 1)

right = panel(" Decimal To Ip ", 1, 0)
ip = entry("0.0.0.0", False)
label(right, "Ip address:", 0, 0, 1, ip)
right.attach(ip, 0, 1, 1, 1)
decimal = entry("0", True)
label(right, "Decimal Ip address:", 0, 2, 1, decimal)
right.attach(decimal, 0, 3, 1, 1)

about = panel(" About ", 0, 1, 2)
notice = Gtk.Label(label="Nimbrel is freeware. You may copy it and pass it on to anyone, freely "
                   "and free of charge, as long as you pass it on whole and unchanged.",
                   xalign=0, wrap=True, max_width_chars=60)
about.attach(notice, 0, 0, 2, 1)
label(about, "Created By:", 0, 1)
about.attach(Gtk.LinkButton(uri="https://nimbrel.example.org/",
                            label="The Nimbrel project, 2026"), 1, 1, 1, 1)
label(about, "E-Mail:", 0, 2)
about.attach(Gtk.LinkButton(uri="mailto:nimbrel@example.org", label="nimbrel@example.org"),
             1, 2, 1, 1)
for link in about.get_children():
    link.set_can_focus(False)

# Tab visits the input fields only.
for result in (special_ip, ip):
    result.set_can_focus(True)
left.set_focus_chain(octets)
right.set_focus_chain([decimal])
rows.set_focus_chain([left.get_parent(), right.get_parent()])


def octet_value(octet):
    text = octet.get_text()
    return int(text) if text.isdigit() and int(text) <= 255 else None


def convert(*_):
    values = [octet_value(o) for o in octets]
    special_ip.set_text("" if None in values else
                        str(sum(v << (24 - 8 * i) for i, v in enumerate(values))))


def error_box(message):
    box = Gtk.MessageDialog(transient_for=window, modal=True, message_type=Gtk.MessageType.ERROR,
                            buttons=Gtk.ButtonsType.OK, text=message, title="Nimbrel")
    box.get_accessible().set_name("Nimbrel")  # GTK names it by its kind, "Error"
    box.run()
    box.destroy()


def octet_changed(octet):
    if octet.get_text() == "-":
        GLib.idle_add(lambda: error_box("'-' is not a valid integer value.") and False)
    convert()


for octet in octets:
    octet.connect("changed", octet_changed)


def decimal_changed(field):
    text = field.get_text()
    value = int(text) if text.isdigit() else -1
    ip.set_text(".".join(str(value >> s & 255) for s in (24, 16, 8, 0))
                if 0 <= value < 1 << 32 else "Invalid Decimal Ip adress")


decimal.connect("changed", decimal_changed)


def on_key(field, event, following):
    if event.keyval in (0xff0d, 0xff8d):  # Return, KP_Enter
        following.grab_focus()
        if isinstance(following, Gtk.Entry) and not following.get_editable():
            following.select_region(0, -1)
        return True
    return False


chain = octets + [special_ip, octets[0]]
for field, following in zip(chain, chain[1:]):
    field.connect("key-press-event", on_key, following)
decimal.connect("key-press-event", on_key, ip)
ip.connect("key-press-event", on_key, decimal)



def copy_as_entries(field, menu):
    # The result's menu: GTK's editing commands, then the forms of the
    # address it shows (as Nimbrel's, for the two that Orca's test reads).
    parts = field.get_text().split(".")
    if len(parts) != 4 or not all(p.isdigit() for p in parts):
        return
    menu.append(Gtk.SeparatorMenuItem())
    for name, form in (("IPv6 (IPv4-mapped)", "::ffff:" + field.get_text()),
                       ("reverse DNS", ".".join(reversed(parts)) + ".in-addr.arpa")):
        item = Gtk.MenuItem(label="Copy as %s: %s" % (name, form))
        item.connect("activate", lambda _, text=form: Gtk.Clipboard.get(
            Gdk.SELECTION_CLIPBOARD).set_text(text, -1))
        menu.append(item)
    menu.show_all()


ip.connect("populate-popup", copy_as_entries)
window.connect("destroy", Gtk.main_quit)
window.show_all()
octets[0].grab_focus()
Gtk.main()
