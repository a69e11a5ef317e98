// Every field shows its widest legal text whole, and no label runs into the
// control beside it, measured as the platform draws the window's fonts.
#include "Unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

class TextFitTest : public testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->CreateForm(form);
    }
    void TearDown() override { delete form; }

    TForm1* form = nullptr;
};

TEST_F(TextFitTest, EveryFieldShowsItsWidestTextWhole) {
    const struct {
        TEdit* field;
        std::string text;
    } cases[] = {
        {form->ip1, "888"},
        {form->ip2, "888"},
        {form->ip3, "888"},
        {form->ip4, "888"},
        {form->SpecialIp, "4294967295"},
        {form->decimal, "4294967295"},
        {form->ip, "255.255.255.255"},
        {form->ip, "Invalid Decimal Ip adress"},
    };
    for (const auto& c : cases)
        EXPECT_LE(TextWidth(DrawFontOf(*c.field), c.text), c.field->TextAreaWidth())
            << c.field->Name << " cannot show \"" << c.text << "\" whole";
}

// The gap between a label's text and the control beside it is, at any
// density, at least its gap at 96 pixels per inch times the scale, less one
// pixel. The gaps at 96 are the description's places less the text's width
// there (Liberation Sans 10 and the raster MS Sans Serif 13 measure "." 3,
// "Created By:" 55, "E-Mail:" 31 and 32). Calibrated on Linux by drawing at
// the next whole font size above the scaled one (16 at 144 dpi): the gap
// after "Created By:" fell to 3 pixels and "E-Mail:" to 4, and this failed;
// and by drawing labels in their Font's whole size at 120 dpi (13): "E-Mail:"
// was 4 pixels from its link, and this failed; as it did when the font was
// fitted to within 1.05 times the scaled widths alone, its gaps left out.
TEST_F(TextFitTest, EveryGapBesideALabelKeepsItsScaledWidth) {
#ifdef _WIN32
    constexpr int kMailGap = 4;
#else
    constexpr int kMailGap = 5;
#endif
    const struct {
        TLabel* label;
        TControl* beside;
        int gapAt96;
    } cases[] = {
        {form->Label3, form->ip2, 2},
        {form->Label5, form->ip3, 2},
        {form->Label6, form->ip4, 2},
        {form->Label9, form->WEBLabel1, 3},
        {form->Label10, form->WEBLabel2, kMailGap},
    };
    const int dpi = form->PixelsPerInch;
    for (const auto& c : cases) {
        const int gap =
            c.beside->Left - c.label->Left - TextWidth(c.label->DrawFont(), c.label->Caption);
        // gap >= gapAt96 * dpi / 96 - 1, in whole numbers.
        EXPECT_GE(96 * (gap + 1), c.gapAt96 * dpi)
            << "\"" << c.label->Caption << "\" is " << gap << " pixels from " << c.beside->Name
            << " at " << dpi << " dpi (" << c.gapAt96 << " at 96)";
    }
}

// The notice shows the words on each line that it shows at 96 pixels per
// inch, each line within the label, all of them within its height, on both
// systems. Calibrated by wrapping at the label's own density instead: at 144
// dpi "free" moved up to the first line, and this failed; and under Wine,
// where the denser screens have no raster face at its 96 height, by breaking
// the lines at 96 in the face standing in for it at that height (wider than
// the raster face): "and" moved down at 120, 144 and 192, and this failed.
TEST_F(TextFitTest, TheNoticeWrapsAtTheSameWordsAsAt96) {
    const std::vector<std::string> expected = {
        "Nimbrel is freeware. You may copy it and pass it on to anyone, freely and",
        "free of charge, as long as you pass it on whole and unchanged.",
    };
    TLabel* notice = form->Label8;
    const std::vector<std::string> lines = notice->WrappedLines();
    EXPECT_EQ(lines, expected) << "at " << form->PixelsPerInch << " dpi";
    for (const std::string& line : lines)
        EXPECT_LE(TextWidth(notice->DrawFont(), line), notice->Width) << "\"" << line << "\"";
}

} // namespace

namespace {

// The thickness of a line of one pixel at 96 per inch, at DPI.
int LineAt(int dpi) {
    switch (dpi) {
    case 144:
    case 192:
        return 2;
    default:
        return 1;
    }
}

} // namespace

#ifndef _WIN32
#include "FltkLook.h"
#include "Form1Fixture.h"

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The window's lines as drawn, read back from the X server: a field's
// sunken frame of two lines one pixel at 96 per inch thick, scaled (2 at 144
// and 192, where text strokes are 2). Calibrated by drawing them 1 pixel
// thick at every density, as FLTK's own down box does: at 144 and 192 this
// failed.
class DrawnLinesTest : public Form1Test {
protected:
    struct TPixels {
        std::unique_ptr<uchar[]> data;
        int width, height;
        bool Is(int x, int y, TRGB rgb) const {
            const uchar* p = &data[static_cast<std::size_t>((y * width + x) * 3)];
            return p[0] == rgb.r && p[1] == rgb.g && p[2] == rgb.b;
        }
    };
    // The control's rectangle and EXTRA columns to its right.
    TPixels Read(const TControl& control, int extra = 0) {
        auto* window = static_cast<Fl_Window*>(FltkWidget(*form));
        window->redraw();
        Pump();
        window->make_current();
        TPixels pixels{
            std::unique_ptr<uchar[]>(fl_read_image(nullptr, control.FormLeft(), control.FormTop(),
                                                   control.Width + extra, control.Height)),
            control.Width + extra, control.Height};
        return pixels;
    }
    int ExpectedLine() const { return LineAt(form->PixelsPerInch); }
};

// Each label beside another control is drawn no wider than the width its
// text is measured at, which the gaps above are reckoned from: the rightmost
// column of ink, up to the neighbour, lies within it. Calibrated by drawing
// the labels in their Font rather than their DrawFont at 120 dpi: "E-Mail:"
// inked 40 columns against 38 measured, "Created By:" 68 against 64, and
// this failed; at 96 the two fonts are one and it passes.
TEST_F(DrawnLinesTest, LabelsAreDrawnWithinTheirMeasuredText) {
    const struct {
        TLabel* label;
        TControl* beside;
    } cases[] = {
        {form->Label9, form->WEBLabel1},
        {form->Label10, form->WEBLabel2},
        {form->WEBLabel1, nullptr},
        {form->WEBLabel2, nullptr},
    };
    for (const auto& c : cases) {
        const int extra =
            c.beside ? std::max(0, c.beside->Left - c.label->Left - c.label->Width) : 0;
        const TPixels pixels = Read(*c.label, extra);
        const TRGB background = ColorToRGB(c.label->Color);
        int inked = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (!pixels.Is(x, y, background)) inked = std::max(inked, x + 1);
        EXPECT_LE(inked, TextWidth(c.label->DrawFont(), c.label->Caption))
            << "\"" << c.label->Caption << "\" at " << form->PixelsPerInch << " dpi";
        EXPECT_GT(inked, 0) << c.label->Name << " shows nothing";
    }
}

// The error box's stop icon, drawn in a window of its own at the form's
// density and read back: every pixel a blend of the face colour and red, or
// of red and white (two colours and their antialiasing, no third); each row
// of the disc's middle as wide, in red coverage, as the circle is there to a
// quarter of a pixel (a disc drawn in whole pixels is off by up to one: its
// edge steps); and the cross's strokes 3 pixels at 96 scaled (a horizontal
// line through both strokes crosses 2 * sqrt(2) * stroke of white, to a
// pixel). Calibrated against FLTK's fl_pie and a wide fl_line, as the box
// drew it before: rows were off by up to 1.28 pixels at 120 dpi and 1.17 at
// 192, and this failed; with the stroke left at 3 pixels at 192 the white
// width was 8.3 against 17, and this failed.
TEST_F(DrawnLinesTest, TheStopIconIsASmoothDiscWithAScaledCross) {
    const int dpi = form->PixelsPerInch;
    const int size = 32 * dpi / 96;
    // Whole pixels, halves rounded up.
    const double stroke = std::round(3.0 * dpi / 96), inset = std::round(10.0 * dpi / 96);
    class TIconWindow : public Fl_Window {
    public:
        TIconWindow(int size, int dpi) : Fl_Window(size + 8, size + 8), dpi_(dpi) {
            color(FltkColor(clBtnFace));
            end();
        }
        void draw() override {
            Fl_Window::draw();
            DrawStopIcon(4, 4, dpi_, color());
            drawn = true;
        }
        bool drawn = false;

    private:
        int dpi_;
    } window(size, dpi);
    window.show();
    // Drawn once the server has mapped it, and that drawing flushed.
    for (int i = 0; i < 100 && !window.drawn; ++i)
        Fl::wait(0.02);
    ASSERT_TRUE(window.drawn);
    Pump();
    window.make_current();
    const std::unique_ptr<uchar[]> data(fl_read_image(nullptr, 4, 4, size, size));
    ASSERT_TRUE(data);
    const TRGB face = ColorToRGB(clBtnFace), red{200, 30, 30}, white{255, 255, 255};
    // How far P lies from A towards B, when it lies on that segment to 3
    // levels in every channel; below 0 when it does not.
    const auto along = [](const uchar* p, TRGB a, TRGB b) {
        const int d[3] = {b.r - a.r, b.g - a.g, b.b - a.b};
        const int q[3] = {p[0] - a.r, p[1] - a.g, p[2] - a.b};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double t = (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / dd;
        if (t < -0.02 || t > 1.02) return -1.0;
        for (int c = 0; c < 3; ++c)
            if (std::abs(q[c] - t * d[c]) > 3) return -1.0;
        return std::clamp(t, 0.0, 1.0);
    };
    const double radius = size / 2.0;
    double worstRow = 0;
    for (int y = 0; y < size; ++y) {
        double redWidth = 0, whiteWidth = 0;
        for (int x = 0; x < size; ++x) {
            const uchar* p = &data[static_cast<std::size_t>((y * size + x) * 3)];
            const double toRed = along(p, face, red), toWhite = along(p, red, white);
            ASSERT_TRUE(toRed >= 0 || toWhite >= 0)
                << "pixel " << x << "," << y << " is " << int(p[0]) << "," << int(p[1]) << ","
                << int(p[2]) << " at " << dpi << " dpi";
            // Red blended with the face is all but on the line from red to
            // white: beside the cross a pixel is the face's blend, within
            // its reach red's with white.
            if (x + 1 > inset - stroke && x < size - inset + stroke) {
                redWidth += 1;
                whiteWidth += toWhite >= 0 ? toWhite : 0;
            } else {
                redWidth += toRed >= 0 ? toRed : 1;
            }
        }
        const double dy = y + 0.5 - radius;
        if (std::abs(dy) <= 0.8 * radius)
            worstRow =
                std::max(worstRow, std::abs(redWidth - 2 * std::sqrt(radius * radius - dy * dy)));
        // A row halfway between the cross's top and its middle.
        if (y == static_cast<int>(inset + (radius - inset) / 2)) {
            EXPECT_NEAR(whiteWidth, 2 * std::sqrt(2.0) * stroke, 1.0) << "at " << dpi << " dpi";
        }
    }
    EXPECT_LE(worstRow, 0.25) << "the disc's edge steps at " << dpi << " dpi";
}

TEST_F(DrawnLinesTest, FieldFramesAreScaled) {
    for (TEdit* field : {static_cast<TEdit*>(form->decimal), form->ip, form->SpecialIp}) {
        const TPixels pixels = Read(*field);
        const TRGB inside = ColorToRGB(field->Color);
        int frame = 0;
        while (frame < pixels.width && !pixels.Is(frame, pixels.height / 2, inside))
            ++frame;
        EXPECT_EQ(frame, 2 * ExpectedLine())
            << field->Name << "'s frame at " << form->PixelsPerInch << " dpi";
    }
}

// The caret is FLTK's, 2 pixels wide, at 96 per inch, scaled (3 at 120 and
// 144, 4 at 192): whole columns of the text's colour as tall as the line,
// at the caret and just after the text. Calibrated with FLTK's own caret
// at every density: at 120, 144 and 192 this failed.
TEST_F(DrawnLinesTest, TheCaretIsScaled) {
    TEdit& field = *form->decimal;
    Retype(field, "12");
    const TPixels pixels = Read(field);
    const TRect caret = field.CharacterBox(field.Caret());
    const TRGB ink = ColorToRGB(field.Font.Color);
    int columns = 0;
    for (int x = std::max(0, caret.left - 3); x < caret.left + 8 && x < pixels.width; ++x) {
        bool whole = true;
        for (int y = caret.top; y < caret.top + caret.height; ++y)
            whole = whole && pixels.Is(x, y, ink);
        columns += whole ? 1 : 0;
    }
    const int expected = form->PixelsPerInch == 96 ? 2 : form->PixelsPerInch == 192 ? 4 : 3;
    EXPECT_EQ(columns, expected) << "the caret at " << form->PixelsPerInch << " dpi";
}

// As the caret moves, and as the field loses the focus, FLTK draws again
// only the part of the field's line it touched: what it leaves shows what a
// full redraw shows, in a field and in a read-only one. Calibrated by
// drawing the read-only mark unclipped: at 144 and 192 dpi its square ends
// reached a row below the line and stayed behind, and this failed.
TEST_F(DrawnLinesTest, TheCaretLeavesNothingBehindAsItMoves) {
    for (TEdit* field : {static_cast<TEdit*>(form->decimal), form->ip}) {
        field->SetFocus();
        Key(FL_End);
        const auto shown = [&] {
            Pump();
            static_cast<Fl_Window*>(FltkWidget(*form))->make_current();
            return std::unique_ptr<uchar[]>(fl_read_image(
                nullptr, field->FormLeft(), field->FormTop(), field->Width, field->Height));
        };
        const std::size_t size = static_cast<std::size_t>(field->Width * field->Height * 3);
        for (int step = 0; step < 5; ++step) {
            if (step < 2)
                Key(FL_Left);
            else if (step == 2)
                Key(FL_Home);
            else if (step == 3)
                Key(FL_End);
            else
                form->SpecialIp->SetFocus();
            const std::unique_ptr<uchar[]> left = shown();
            const std::unique_ptr<uchar[]> full = Read(*field).data;
            EXPECT_TRUE(std::equal(left.get(), left.get() + size, full.get()))
                << field->Name << " after step " << step << " at " << form->PixelsPerInch << " dpi";
        }
    }
}

// A spin box's buttons are raised by two lines of the same thickness: from
// the right edge of the up button, at a quarter of the buttons' height, the
// dark and the shadow lines come before its face. Calibrated with FLTK's own
// up box, one pixel a line, as the buttons were drawn before: at 144 and 192
// this failed.
TEST_F(DrawnLinesTest, SpinButtonFramesAreScaled) {
    for (TSpinEdit* spin : {form->ip1, form->ip4}) {
        const TPixels pixels = Read(*spin);
        const TRect buttons = spin->ButtonsRect();
        const TRGB face = ColorToRGB(clBtnFace);
        const int y = buttons.top + buttons.height / 4;
        int frame = 0;
        for (int x = buttons.left + buttons.width - 1; x > buttons.left && !pixels.Is(x, y, face);
             --x)
            ++frame;
        EXPECT_EQ(frame, 2 * ExpectedLine())
            << spin->Name << "'s buttons at " << form->PixelsPerInch << " dpi";
    }
}

} // namespace
#endif

#ifdef _WIN32
#include "Win32Look.h"
#include "Win32Native.h"

namespace {

// The form shown and drawn, read back from the screen.
class DrawnLinesTest : public TextFitTest {
protected:
    void SetUp() override {
        TextFitTest::SetUp();
        form->Show();
        Pump();
    }
    static void Pump() {
        for (int i = 0; i < 10; ++i) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            Sleep(20);
        }
    }
    int ExpectedLine() const { return LineAt(form->PixelsPerInch); }
    // The screen's pixels over CONTROL and EXTRA columns to its right.
    struct TPixels {
        std::vector<COLORREF> data;
        int width, height;
        bool Is(int x, int y, TRGB rgb) const {
            return data[static_cast<std::size_t>(y * width + x)] == RGB(rgb.r, rgb.g, rgb.b);
        }
    };
    static TPixels Read(const TControl& control, int extra = 0) {
        RECT area{};
        GetWindowRect(Win32Window(control), &area);
        TPixels pixels{{}, control.Width + extra, control.Height};
        // One copy of the screen there, read pixel by pixel.
        HDC screen = GetDC(nullptr);
        HDC copy = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.width, pixels.height);
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, pixels.width, pixels.height, screen, area.left, area.top, SRCCOPY);
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                pixels.data.push_back(GetPixel(copy, x, y));
        SelectObject(copy, old);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(nullptr, screen);
        return pixels;
    }
};

// The caret in a field, and in a read-only one, is as wide as the density's
// lines (one pixel at 96 per inch, scaled) and as tall as its text.
// So it stays when the window moves to a screen of another density while a
// field has the focus. Calibrated with the edit's own caret, one pixel at
// any density: at 144 this failed; and with the caret made again only as a
// field takes the focus: at 96, moved to 192, this failed.
TEST_F(DrawnLinesTest, TheCaretIsScaled) {
    const auto expectCaret = [&](TEdit& field) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
        EXPECT_EQ(info.hwndCaret, Win32Window(field)) << field.Name;
        EXPECT_EQ(info.rcCaret.right - info.rcCaret.left, ExpectedLine())
            << field.Name << "'s caret at " << form->PixelsPerInch << " dpi";
        EXPECT_EQ(info.rcCaret.bottom - info.rcCaret.top, TextHeight(DrawFontOf(field)))
            << field.Name;
    };
    for (TEdit* field : {static_cast<TEdit*>(form->decimal), form->ip}) {
        field->SetFocus();
        Pump();
        expectCaret(*field);
    }
    ASSERT_TRUE(form->ChangeDensity(form->PixelsPerInch == 192 ? 144 : 192));
    Pump();
    expectCaret(*form->ip);
}

// The fonts of the open error box's texts, read by ReadBoxFonts, which
// then closes it.
std::vector<std::string> boxFonts;
HWND boxOwner = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    if (GetWindow(window, GW_OWNER) != boxOwner || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK ReadBoxFonts(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    KillTimer(nullptr, timer);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowTextLengthW(child) == 0) continue;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        boxFonts.push_back(WindowText(child) + ": " + Utf8(font.lfFaceName) + " " +
                           std::to_string(font.lfHeight));
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The error box shows its text and its button in the window's font as
// the window's labels are drawn, read from the box's own windows while it
// is open. Calibrated with the box left in the system's message font
// ("MS Shell Dlg", Liberation Sans under Wine, 11 pixels at 96 and 22 at
// 192): at 96 and 192 this failed.
TEST_F(DrawnLinesTest, TheErrorBoxShowsTheWindowsFont) {
    boxFonts.clear();
    boxOwner = Win32Window(*form);
    SetTimer(nullptr, 0, 50, ReadBoxFonts);
    Application->ShowException("'-' is not a valid integer value.");
    const TFont drawn = form->Label1->DrawFont();
    const std::string font = drawn.Name + " " + std::to_string(drawn.Height);
    std::sort(boxFonts.begin(), boxFonts.end());
    EXPECT_EQ(boxFonts, (std::vector<std::string>{"'-' is not a valid integer value.: " + font,
                                                  "OK: " + font}))
        << "at " << form->PixelsPerInch << " dpi";
}

// Moved through screens of other densities, the window is at the place the
// system suggests and its client area is the form's at the density, as a
// start there makes it, whatever size the system suggests (here the
// window's size before, scaled, as it offers it). Calibrated by taking the
// suggested size: at 120 (from 96) the client area was 453 x 259.
TEST_F(DrawnLinesTest, AMoveToAnotherDensityGivesTheFormsOwnSize) {
    const HWND window = Win32Window(*form);
    for (const int dpi : {120, 144, 96, 192, 120}) {
        SCOPED_TRACE(dpi);
        RECT suggested{};
        GetWindowRect(window, &suggested);
        const int before = form->PixelsPerInch;
        suggested = {suggested.left + 10, suggested.top + 10,
                     suggested.left + 10 + MulDiv(suggested.right - suggested.left, dpi, before),
                     suggested.top + 10 + MulDiv(suggested.bottom - suggested.top, dpi, before)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump();
        ASSERT_EQ(form->PixelsPerInch, dpi);
        EXPECT_EQ(form->ClientWidth, MulDiv(361, dpi, 96));
        EXPECT_EQ(form->ClientHeight, MulDiv(202, dpi, 96));
        RECT client{}, placed{};
        GetClientRect(window, &client);
        GetWindowRect(window, &placed);
        EXPECT_EQ(client.right - client.left, form->ClientWidth);
        EXPECT_EQ(client.bottom - client.top, form->ClientHeight);
        EXPECT_EQ(placed.left, suggested.left);
        EXPECT_EQ(placed.top, suggested.top);
    }
}

} // namespace
#endif

namespace {

// A link's underline, read beyond the link's right end too (a line drawn
// longer than its text would show there): as long as its text, and one
// pixel at 96 per inch thick, scaled. Calibrated on Linux by drawing it 1
// pixel thick at every density, as FLTK's own line does, and under Wine with
// the font's own underline, one pixel at any density: at 144 and 192 this
// failed; and by an underline 7 pixels longer than its text (on Linux) or
// links 7 pixels wider than their text and underlined across (under Wine),
// which failed too.
TEST_F(DrawnLinesTest, LinkUnderlinesAreAsLongAsTheirTextAndScaled) {
    for (TWEBLabel* link : {form->WEBLabel1, form->WEBLabel2}) {
        const auto pixels = Read(*link, 10);
        const TRGB navy = ColorToRGB(link->Font.Color);
        const int textWidth = TextWidth(link->DrawFont(), link->Caption);
        int rows = 0;
        for (int y = 0; y < pixels.height; ++y) {
            int run = 0;
            while (run < pixels.width && pixels.Is(run, y, navy))
                ++run;
            if (run < textWidth / 2) continue;
            ++rows;
            EXPECT_EQ(run, textWidth) << link->Name << "'s underline, row " << y;
        }
        EXPECT_EQ(rows, ExpectedLine())
            << link->Name << "'s underline at " << form->PixelsPerInch << " dpi";
    }
}

} // namespace

namespace {

// Where PIXELS differ from BACKGROUND: the box around the ink, or width 0.
struct TInk {
    int left = 0, top = 0, width = 0, height = 0;
};
template <class TPixels> TInk InkOf(const TPixels& pixels, TRGB background) {
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (!pixels.Is(x, y, background)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Each label's ink, read back from the screen, is its ink at 96 pixels per
// inch times the scale, to a tolerance (the widths at 96 are literals, as
// read there); and "Created By:" ends at least its gap at 96 times the
// scale, less a pixel, before its link's ink. The face shown at a height
// goes by the sizes the system has, and the height by the widths of all the
// labels of the face, so not every label can be exactly to scale: under
// Wine 1.04 to 1.05 times at 120 dpi (the raster face's 13-pixel size), 0.99
// to 1.02 at 144 (its 16-pixel size) and 0.94 to 0.99 at 192 (its outline
// stand-in); on Linux 0.93 to 1.02 (whole sizes of Liberation Sans,
// hinted). The next size up would close a gap: Liberation Sans 13 at 120
// and 16 at 144 put "E-Mail:" 4 pixels from its link, its 21 at 192 under
// Wine "Created By:" 3. Calibrated under Wine at 192 with the raster face kept at every
// height, as before: "Ip address:" inked 76 columns (0.76 times), every
// label failed.
TEST_F(DrawnLinesTest, LabelsInkIsTheirInkAt96Scaled) {
#ifdef _WIN32
    constexpr int kInk[] = {50, 91, 53, 30, 122, 101};
    constexpr double kTolerance = 0.06;
#else
    constexpr int kInk[] = {51, 90, 54, 30, 119, 100};
    constexpr double kTolerance = 0.08;
#endif
    constexpr int kCreatedByGap = 4;
    const int dpi = form->PixelsPerInch;
    const TLabel* labels[] = {form->Label1,  form->Label2,    form->Label9,
                              form->Label10, form->WEBLabel1, form->WEBLabel2};
    TInk inks[std::size(labels)];
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        inks[i] = InkOf(Read(*labels[i]), ColorToRGB(labels[i]->Color));
        const double expected = kInk[i] * dpi / 96.0;
        EXPECT_NEAR(inks[i].width, expected, kTolerance * expected)
            << "\"" << labels[i]->Caption << "\" inks " << inks[i].width << " columns at " << dpi
            << " dpi (" << kInk[i] << " at 96)";
    }
    const int gap =
        labels[4]->Left + inks[4].left - (labels[2]->Left + inks[2].left + inks[2].width);
    EXPECT_GE(96 * (gap + 1), kCreatedByGap * dpi)
        << "\"Created By:\" ends " << gap << " pixels before its link at " << dpi << " dpi ("
        << kCreatedByGap << " at 96)";
}

// The notice as drawn, read back from the screen: as many bands of ink as
// the lines it breaks into, each ending where its line's text ends in the
// label's font (its last stroke within 3 pixels of the text's width), so
// that the words on the screen are the words of those lines. Calibrated by
// leaving the toolkit to wrap the caption: under Wine at 120 the system's
// lines put "and" on the second line (the first band ended 23 pixels
// short), FLTK's at 144 "free" on the first (29 pixels too long).
TEST_F(DrawnLinesTest, TheNoticeIsDrawnOnItsLines) {
    TLabel* notice = form->Label8;
    const std::vector<std::string> lines = notice->WrappedLines();
    const TFont font = notice->DrawFont();
    const auto pixels = Read(*notice);
    const TRGB background = ColorToRGB(notice->Color);
    // Each band: the rightmost inked column + 1.
    std::vector<int> bands;
    bool inBand = false;
    for (int y = 0; y < pixels.height; ++y) {
        int right = 0;
        for (int x = 0; x < pixels.width; ++x)
            if (!pixels.Is(x, y, background)) right = x + 1;
        if (right == 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back(0);
        inBand = true;
        bands.back() = std::max(bands.back(), right);
    }
    ASSERT_EQ(bands.size(), lines.size()) << "at " << form->PixelsPerInch << " dpi";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = TextWidth(font, lines[i]);
        EXPECT_LE(bands[i], width) << "\"" << lines[i] << "\" at " << form->PixelsPerInch;
        EXPECT_GE(bands[i], width - 3) << "\"" << lines[i] << "\" at " << form->PixelsPerInch;
    }
}

// A field's text, read back from the screen, sits where it sits at 96
// pixels per inch, scaled: the middle of its ink within a pixel at 96 times
// the scale of its middle there (a literal, as read at 96). The font's
// sizes do not follow the scale, and the system's edit puts its line at the
// top of its inside. Calibrated under Wine with the line left there: at 192
// the middle was 5 pixels high, and this failed.
TEST_F(DrawnLinesTest, FieldTextSitsWhereItSitsAt96Scaled) {
#ifdef _WIN32
    constexpr double kMiddleAt96 = 9.5;
#else
    constexpr double kMiddleAt96 = 10;
#endif
    const int dpi = form->PixelsPerInch;
    form->ip1->SetFocus();
    form->SpecialIp->SetText("3232235777");
    form->ip->SetText("255.255.255.255");
    for (TEdit* field : {static_cast<TEdit*>(form->SpecialIp), form->ip}) {
        Pump();
        const auto pixels = Read(*field);
        // The inside, clear of the frame.
        const int inset = 2 * ExpectedLine() + 1;
        int top = -1, bottom = -1;
        for (int y = inset; y < pixels.height - inset; ++y)
            for (int x = inset; x < pixels.width - inset; ++x)
                if (!pixels.Is(x, y, ColorToRGB(field->Color))) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        const double middle = (top + bottom + 1) / 2.0;
        EXPECT_NEAR(middle, kMiddleAt96 * dpi / 96, dpi / 96.0)
            << field->Name << "'s text from row " << top << " to " << bottom << " of "
            << pixels.height << " at " << dpi << " dpi";
    }
}

} // namespace
