// Text as FLTK's Xft driver draws and measures it, but for the characters
// that the current face lacks: those are drawn from a font that has them,
// and measured in it.
#pragma once

// Puts the display's text driver in place: once the display is open, before
// anything is measured or drawn.
void InstallTextDriver();
