// Colours, fonts and key codes of the FLTK backend.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>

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
// What FLTK reports of one key press.
struct TKeyInput {
    WORD key = 0; // virtual-key code
    TShiftState shift;
    std::string text; // the typed text, UTF-8, empty for keys that type none
};

// The key that FLTK's current event reports, as a key-down sees it.
TKeyInput CurrentKeyInput();

// Creates a widget outside any open group (FLTK adds new widgets to the
// current group otherwise).
template <class W, class... Args> W* MakeWidget(Args&&... args) {
    Fl_Group::current(nullptr);
    W* widget = new W(std::forward<Args>(args)...);
    Fl_Group::current(nullptr);
    return widget;
}
