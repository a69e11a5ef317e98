"""The GTK 3 window that the shortcut test is calibrated with: one field in
a window titled " Nimbrel", focused, as GTK's own field takes the editing
shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z). Usage: latin_shortcuts_peer.py"""
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=" Nimbrel")
window.set_default_size(200, 40)
entry = Gtk.Entry()
window.add(entry)
window.connect("destroy", Gtk.main_quit)
window.show_all()
entry.grab_focus()
Gtk.main()
