// The edit's right-click menu under X11: a popup window of its own, which
// takes the pointer and the keyboard while it is open and tells a screen
// reader each entry it highlights.
#pragma once

#include "Native.h"

#include <vector>

class TControl;

// Shows CHOICES with the menu's top-left at the screen's X, Y, in OWNER's
// font at its density, and runs it: the index picked, or -1. The arrows
// (Up from none to the last entry), Home and End highlight the entries
// that can be picked; Enter or Space picks; Escape, or a press outside,
// closes it; a press or a move and release over an entry picks it.
int RunPopupMenu(const std::vector<TMenuChoice>& choices, int x, int y, TControl& owner);
