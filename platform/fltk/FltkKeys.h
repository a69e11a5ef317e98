// The keyboard as the layer sees it: FLTK's keys as virtual-key codes, with
// the shift state and the text they type.
#pragma once

#include "Classes.h"

#include <string>

// What FLTK reports of one key press.
struct TKeyInput {
    WORD key = 0; // virtual-key code
    TShiftState shift;
    std::string text; // the typed text, UTF-8, empty for keys that type none
};

// The key that FLTK's current event reports, as a key-down sees it.
TKeyInput CurrentKeyInput();
