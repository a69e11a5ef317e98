// Colours and fonts of the FLTK backend.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <FL/Enumerations.H>

Fl_Color FltkColor(TColor color);
// The installed font closest to FONT: its own family, else Liberation Sans,
// else the default sans serif.
Fl_Font FltkFont(const TFont& font);
// Settles which installed family each font gets; before drawing.
void ResolveFonts();
// The size FONT is drawn at: its own, or for a substitute family (which runs
// wider than the one the layout was made for), one pixel in eleven smaller.
Fl_Fontsize FltkFontSize(const TFont& font);
// Sets FLTK's current drawing font to FONT.
void SetDrawFont(const TFont& font);
// A field's sunken frame of two lines, each LINE pixels thick: FLTK's own
// down box for one pixel.
Fl_Boxtype FltkSunkenBox(int line);
// A button's raised frame of two such lines: FLTK's own up box for one
// pixel.
Fl_Boxtype FltkRaisedBox(int line);
// The error box's stop icon, a red disc with a white cross, 32 pixels at
// 96 per inch drawn at DPI with its left-top corner at X, Y on BACKGROUND.
void DrawStopIcon(int x, int y, int dpi, Fl_Color background);
