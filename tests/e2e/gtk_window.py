#!/usr/bin/python3
"""A small GTK 3 window, the peer that the window tests of the desktop's
conventions are calibrated against: a label and an entry in a window that
cannot be resized, so that its size follows its font; placed at X, Y with
gtk_window_move before it is shown, as GTK programs place theirs.

Usage: gtk_window.py X Y"""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title="GTK peer")
window.set_resizable(False)
rows = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=4, margin=8)
rows.add(Gtk.Label(label="Decimal Ip address:"))
entry = Gtk.Entry(text="3232235777")
rows.add(entry)
window.add(rows)
window.move(int(sys.argv[1]), int(sys.argv[2]))
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
