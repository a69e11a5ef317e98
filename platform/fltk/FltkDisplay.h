// The connection to the X server.
#pragma once

// Opens the X display for FLTK, as fl_open_display() does, but with an input
// method that reads no compose table: the program's fields take digits and
// plain keys, and reading the locale's table would take longer than the
// whole first drawing. Keys still type their characters, non-ASCII ones too.
void OpenDisplay();
