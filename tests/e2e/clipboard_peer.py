"""The GTK 3 window that the clipboard manager test is calibrated with: a
field holding the text given, selected and focused, in a window titled
" Nimbrel"; Ctrl+C copies it, as GTK's own field does, and closing the
window ends the program, which hands the clipboard to the desktop's manager
as every GTK program does.
Usage: clipboard_peer.py TEXT"""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=" Nimbrel")
entry = Gtk.Entry(text=sys.argv[1])
window.add(entry)
window.connect("destroy", Gtk.main_quit)
window.show_all()
entry.grab_focus()
entry.select_region(0, -1)
Gtk.main()
