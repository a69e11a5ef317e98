// The connection to the X server.
#pragma once

// Opens the X display for FLTK, as fl_open_display() does, but sooner:
//  - FLTK's atoms are asked for in one request, not one round trip each;
//  - its input method (Xlib's own, opened in the C locale) reads no compose
//    table: the program's fields take digits and plain keys, and reading a
//    table would take longer than the whole first drawing. Keys still type
//    their characters, non-ASCII ones too;
//  - fontconfig starts on a thread of its own (see FltkDisplay.cpp).
void OpenDisplay();

// Waits until fontconfig has started: to be called before the first call
// into fontconfig or Xft (the fonts' lookup calls it). FLTK's first check
// calls it too, before anything is drawn.
void AwaitFontconfig();
