// Where the main window's description puts each control at a density, for
// the end-to-end tests to click and read at: one line for each, in the
// description's order,
//
//   NAME LEFT TOP WIDTH HEIGHT
//
// in pixels of the form's client area. The window's own client area comes
// first (as Form1, at 0 0); a control whose kind has buttons (a spin box) is
// followed by its parts, NAME.text (the edit) and NAME.up and NAME.down (its
// buttons at its right edge, the up button the upper half). An AutoSize
// label's width is that of the description, not of its text.
// Usage: layout_points DPI
#include "ExpectedLayout.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

void Print(const std::string& name, int left, int top, int width, int height) {
    std::printf("%s %d %d %d %d\n", name.c_str(), left, top, width, height);
}

} // namespace

int main(int argc, char** argv) {
    const int dpi = argc == 2 ? std::atoi(argv[1]) : 0;
    if (dpi <= 0) {
        std::fprintf(stderr, "usage: layout_points DPI\n");
        return 2;
    }
    try {
        const TExpectedLayout layout = ExpectedLayout(dpi);
        Print("Form1", 0, 0, layout.clientWidth, layout.clientHeight);
        for (const TExpectedControl& c : layout.controls) {
            Print(c.name, c.formLeft, c.formTop, c.width, c.height);
            if (c.buttonsWidth == 0) continue;
            const int buttons = c.formLeft + c.width - c.buttonsWidth;
            Print(c.name + ".text", c.formLeft, c.formTop, c.width - c.buttonsWidth, c.height);
            Print(c.name + ".up", buttons, c.formTop, c.buttonsWidth, c.height / 2);
            Print(c.name + ".down", buttons, c.formTop + c.height / 2, c.buttonsWidth,
                  c.height - c.height / 2);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layout_points: %s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
