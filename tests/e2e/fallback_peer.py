"""The calibration peer of every_character.sh: a GTK 3 window whose text
Pango draws, each line at the pixel size SIZE that the program's fields
draw at.

  reference  the digits in the fallback font itself (WenQuanYi Micro Hei)
  field      an entry in the program's face (Liberation Sans) holding the
             digits, which Pango draws from its fallback font
  caret      a narrower entry like it, focused, its caret after the last
             digit (it does not blink)
  message    a label in that face with the error box's text

Once the window is drawn it prints each part's rectangle inside the window
("NAME X Y W H"), then "drawn", and stays until it is killed.

Usage: fallback_peer.py SIZE DIGITS MESSAGE
"""

import sys
import warnings

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Pango", "1.0")
from gi.repository import GLib, Gtk, Pango  # noqa: E402

size, digits, message = int(sys.argv[1]), sys.argv[2], sys.argv[3]
# The fonts are given in pixels the way GTK 3 still offers.
warnings.filterwarnings("ignore", category=DeprecationWarning)
Gtk.Settings.get_default().set_property("gtk-cursor-blink", False)


def font(family):
    description = Pango.FontDescription.from_string(family)
    description.set_absolute_size(size * Pango.SCALE)
    return description


window = Gtk.Window(title="fallback peer")
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=size, margin=size)
window.add(box)
parts = {}
reference = Gtk.Label(label=digits, xalign=0)
reference.override_font(font("WenQuanYi Micro Hei"))
parts["reference"] = reference
field = Gtk.Entry(text=digits, width_chars=len(digits) * 2, can_focus=False)
field.override_font(font("Liberation Sans"))
parts["field"] = field
# Eight digits wide inside its padding: it scrolls to its caret.
caret = Gtk.Entry(text=digits, width_chars=1)
caret.set_size_request(8 * size + 20, -1)
caret.set_halign(Gtk.Align.START)
caret.override_font(font("Liberation Sans"))
parts["caret"] = caret
shown = Gtk.Label(label=message, xalign=0)
shown.override_font(font("Liberation Sans"))
parts["message"] = shown
for part in parts.values():
    box.pack_start(part, False, False, 0)
window.connect("destroy", Gtk.main_quit)
caret.connect("realize", lambda *_: (caret.grab_focus(), caret.set_position(-1)))


def report():
    for name, part in parts.items():
        x, y = part.translate_coordinates(window, 0, 0)
        allocation = part.get_allocation()
        print(name, x, y, allocation.width, allocation.height)
    print("drawn", flush=True)
    return False


window.connect("map-event", lambda *_: GLib.timeout_add(200, report) and False)
window.show_all()
Gtk.main()
