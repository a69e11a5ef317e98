// Where a window description puts each control on a screen of a given
// density: the description's rectangles and font heights, scaled one by one
// as the loader scales them. The layout tests of both builds compare the
// native windows with it.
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
};

struct TExpectedLayout {
    int left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    std::vector<TExpectedControl> controls; // in the description's order
};

// A length at 96 pixels per inch at DPI, as the layer rounds it.
int ExpectedLength(int length, int dpi);
TExpectedLayout ExpectedLayout(const std::string& description, int dpi);
// The density the tests expect: NIMBREL_TEST_DPI, else 96.
int ExpectedDensity();
