// Where the main window's description puts each control on a screen of a
// given density, worked out apart from the layer: each length of the
// description by the rule of Windows' own rounding (to the
// nearest, halves away from zero), and for the window and a few controls
// the numbers written out. What it takes of the layer is what each kind's
// descriptor tells of its parts: whether it takes its text's size, and its
// buttons. The layout tests of both builds compare the native windows with
// it.
#pragma once

#include <string>
#include <vector>

struct TExpectedControl {
    std::string name, className;
    std::string parent;            // empty for the form's own controls
    int left = 0, top = 0;         // relative to the parent, scaled
    int formLeft = 0, formTop = 0; // relative to the form's client area
    int width = 0, height = 0;     // scaled; for an AutoSize label, its text's size instead
    int fontHeight = -11;          // scaled, its own or its parent's
    bool autoSize = false;         // a label that takes the size of its text
    int buttonsWidth = 0;          // scaled: the up and down buttons at its right edge, if any
};

struct TExpectedLayout {
    int left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    std::vector<TExpectedControl> controls; // in the description's order
};

// The main window at DPI.
TExpectedLayout ExpectedLayout(int dpi);
// The density the tests expect: NIMBREL_TEST_DPI, else 96.
int ExpectedDensity();
