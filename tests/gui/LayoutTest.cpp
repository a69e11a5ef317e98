// The main window at the screen's density: the window, every control and
// the spin boxes' parts where the description puts them, scaled by the
// density / 96; fonts at the scaled height. Run at 96 dpi by default, and at
// another density (NIMBREL_TEST_DPI, with the display's Xft.dpi set to it)
// by the end-to-end density test.
#include "ExpectedLayout.h"
#include "FltkNative.h"
#include "Form1Fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>

#include <algorithm>
#include <iterator>

namespace {

struct TRect {
    int x, y, w, h;
    bool operator==(const TRect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRect& r) {
    return out << r.w << "x" << r.h << "+" << r.x << "+" << r.y;
}

TRect RectOf(const Fl_Widget& w) {
    return {w.x(), w.y(), w.w(), w.h()};
}

TEST_F(Form1Test, EveryControlIsWhereTheDescriptionPutsItAtTheScreensDensity) {
    const int dpi = ExpectedDensity();
    const TExpectedLayout layout = ExpectedLayout(dpi);
    EXPECT_EQ(form->PixelsPerInch, dpi) << "the density read from the display";

    auto* window = static_cast<Fl_Window*>(FltkWidget(*form));
    EXPECT_EQ(RectOf(*window),
              (TRect{layout.left, layout.top, layout.clientWidth, layout.clientHeight}));
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(window), &hints, &supplied));
    EXPECT_EQ(hints.min_width, layout.clientWidth);
    EXPECT_EQ(hints.max_height, layout.clientHeight);

    ASSERT_EQ(layout.controls.size(), 22u);
    for (const TExpectedControl& c : layout.controls) {
        SCOPED_TRACE(c.name);
        TControl& control = Control(c.name.c_str());
        EXPECT_EQ(control.Font.Height, c.fontHeight);
        const TRect native = RectOf(*FltkWidget(control));
        if (c.autoSize) {
            // A label takes its text's size; only its place is given.
            EXPECT_EQ(native.x, c.formLeft);
            EXPECT_EQ(native.y, c.formTop);
            continue;
        }
        const TRect expected{c.formLeft, c.formTop, c.width, c.height};
        EXPECT_EQ(native, expected);
        const int buttonWidth = c.buttonsWidth;
        if (buttonWidth == 0) continue;
        // The edit and, at its right edge, the up and down buttons.
        auto* group = dynamic_cast<Fl_Group*>(FltkWidget(control));
        ASSERT_TRUE(group && group->children() == 2);
        EXPECT_EQ(RectOf(*group->child(0)),
                  (TRect{c.formLeft, c.formTop, c.width - buttonWidth, c.height}));
        EXPECT_EQ(RectOf(*group->child(1)),
                  (TRect{c.formLeft + c.width - buttonWidth, c.formTop, buttonWidth, c.height}));
    }
    // The text is drawn at the scaled height, 11 pixels at 96 per inch; for a
    // substitute family, at the size that has the widths of the one the
    // layout was made for (Liberation Sans at 10 pixels for MS Sans Serif
    // at 11).
    struct TTextSize {
        int dpi, size, substituteSize;
    };
    const TTextSize sizes[] = {{96, 11, 10}, {120, 14, 13}, {144, 17, 15}, {192, 22, 20}};
    const auto size = std::find_if(std::begin(sizes), std::end(sizes),
                                   [dpi](const TTextSize& s) { return s.dpi == dpi; });
    ASSERT_NE(size, std::end(sizes)) << "no text size written out for " << dpi << " dpi";
    auto* input = dynamic_cast<Fl_Input*>(static_cast<Fl_Group*>(FltkWidget(*form->ip1))->child(0));
    ASSERT_TRUE(input);
    const bool substitute = std::string(Fl::get_font(input->textfont())) != " MS Sans Serif";
    EXPECT_EQ(input->textsize(), substitute ? size->substituteSize : size->size)
        << Fl::get_font(input->textfont());
}

} // namespace
