// The Windows program's window at the screen's density, checked from inside
// with the system's own answers: the client area, every control's window
// and font, the spin boxes' buttons, where the description puts them scaled
// by the density / 96. Then the window is told it moved to a screen of
// another density (WM_DPICHANGED) and is checked again there.
// Usage: layout_check DPI (the density the system is set to).
#include "ExpectedLayout.h"
#include "Unit1.h"
#include "Win32Look.h"
#include "Win32Native.h"
#include "Win32Windows.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Failures are counted rather than ending the run, so one run reports every mismatch; main turns
// the count into the exit code.
int failures = 0;

void Expect(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    }
}

// Takes the position first but writes the size first: Rect(8, 16, 75, 25) gives "75x25+8+16".
std::string Rect(int x, int y, int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" +
           std::to_string(y);
}

// A window's rectangle in its parent's client coordinates.
RECT InParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // The count of 2 converts both corners of the rectangle, from screen coordinates to those of
    // the parent's client area.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(const std::string& what, HWND window, int x, int y, int w, int h) {
    const RECT r = InParent(window);
    const std::string got = Rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    const std::string expected = Rect(x, y, w, h);
    Expect(got == expected, what + ": " + got + ", expected " + expected);
}

// The buttons are a sibling window of the edit, so the search goes through the parent's children.
// The class alone would also match another spin box's buttons, hence the check of the owning
// control. Returns null when none matches.
HWND SpinButtons(HWND edit, TControl* spin) {
    for (HWND w = GetWindow(GetParent(edit), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t cls[64]{};
        GetClassNameW(w, cls, 64);
        if (std::wstring(cls) == L"msctls_updown32" && ControlOf(w) == spin) return w;
    }
    return nullptr;
}

// The face and height that text is drawn in at DPI, on a system of
// SYSTEMDPI (the raster "MS Sans Serif" of Wine's prefixes: 11, 13 and 16
// pixels high at 96, 13 and 16 on denser screens; its outline stand-in,
// Liberation Sans under Wine, elsewhere), for the bold captions of the
// group boxes and their dots or for any other text: the largest height at
// which every label of the face (or the caption) is no wider than 1.05
// times its width at 96 times the scale, and each label beside a control
// keeps its gap. Worked out from the widths the fonts measure there.
struct TDrawnFont {
    std::string face;
    int height;
};
TDrawnFont ExpectedFont(int systemDpi, int dpi, bool bold) {
    const std::string raster = "MS Sans Serif", outline = "Microsoft Sans Serif";
    switch (dpi) {
    case 96:
        // A denser system's: the stand-in at the height at which the labels
        // are as wide as the description makes them.
        return systemDpi == 96 ? TDrawnFont{raster, -11} : TDrawnFont{outline, -10};
    case 120:
        return bold ? TDrawnFont{outline, -14} : TDrawnFont{raster, -13};
    case 144:
        return bold ? TDrawnFont{outline, -17} : TDrawnFont{raster, -16};
    default:
        return {outline, bold ? -22 : -20};
    }
}

int systemDpi = 96;

void CheckLayout(TForm1& form, int dpi) {
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    Expect(form.PixelsPerInch == dpi,
           "the form's density is " + std::to_string(form.PixelsPerInch) + at);
    const TExpectedLayout layout = ExpectedLayout(dpi);
    RECT client{};
    GetClientRect(Win32Window(form), &client);
    Expect(client.right == layout.clientWidth && client.bottom == layout.clientHeight,
           "client area " + std::to_string(client.right) + "x" + std::to_string(client.bottom) +
               at);
    for (const TExpectedControl& c : layout.controls) {
        TControl* control = dynamic_cast<TControl*>(form.FindComponent(c.name));
        if (!control) {
            Expect(false, "no control " + c.name);
            continue;
        }
        HWND window = Win32Window(*control);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        const TDrawnFont expected = ExpectedFont(systemDpi, dpi, control->Font.Bold);
        const std::string face = Utf8(font.lfFaceName);
        Expect(font.lfHeight == expected.height && face == expected.face,
               c.name + "'s font " + face + " " + std::to_string(font.lfHeight) + at +
                   ", expected " + expected.face + " " + std::to_string(expected.height));
        if (c.autoSize) {
            const RECT r = InParent(window);
            Expect(r.left == c.left && r.top == c.top,
                   c.name + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + at);
        } else if (const int buttonWidth = c.buttonsWidth) {
            ExpectRect(c.name + at, window, c.left, c.top, c.width - buttonWidth, c.height);
            HWND buttons = SpinButtons(window, control);
            Expect(buttons != nullptr, c.name + " has its buttons");
            if (buttons)
                ExpectRect(c.name + "'s buttons" + at, buttons, c.left + c.width - buttonWidth,
                           c.top, buttonWidth, c.height);
        } else {
            ExpectRect(c.name + at, window, c.left, c.top, c.width, c.height);
        }
    }
}

// Handles what is already queued and returns once the queue is empty, where GetMessage would wait
// for more.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 96;
    systemDpi = dpi;
    TApplication application;
    Application->Initialize();
    Application->Title = "Nimbrel";
    Application->CreateForm(Form1);
    Form1->Show();
    Pump();
    CheckLayout(*Form1, dpi);

    // Moved to a screen of another density: twice this one's, or from a
    // higher one back to 96.
    const int next = dpi == 96 ? 192 : 96;
    const TExpectedLayout nextLayout = ExpectedLayout(next);
    RECT suggested{0, 0, nextLayout.clientWidth, nextLayout.clientHeight};
    AdjustWindowRectEx(&suggested,
                       static_cast<DWORD>(GetWindowLongPtrW(Win32Window(*Form1), GWL_STYLE)), FALSE,
                       0);
    OffsetRect(&suggested, 10 - suggested.left, 20 - suggested.top);
    SendMessageW(Win32Window(*Form1), WM_DPICHANGED, MAKEWPARAM(next, next),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    CheckLayout(*Form1, next);
    RECT now{};
    GetWindowRect(Win32Window(*Form1), &now);
    Expect(EqualRect(&now, &suggested) != 0, "the window takes the suggested rectangle");

    delete Form1;
    Form1 = nullptr;
    std::printf("%s at %d dpi\n", failures ? "layout check FAILED" : "layout check passed", dpi);
    return failures ? 1 : 0;
}
