// The hyperlink label's pointer tracking and clicks, and the shell's open
// request.
#include "WebLabel.h"
#include "Win32Look.h"
#include "Win32Native.h"
#include "Win32Windows.h"

#include <shellapi.h>

namespace {

bool Inside(HWND window, LPARAM l) {
    RECT area;
    GetClientRect(window, &area);
    // The coordinates are signed: with the mouse captured, a point left of or above the window is
    // negative. Without the cast to short, -5 would be read as 65531.
    const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
    return PtInRect(&area, at) != 0;
}

bool DrawsOwnUnderline(TWEBLabel& link) {
    return link.Font.Underline && link.LineWidth() > 1;
}

// The link's own underline: as long as its text and as thick as the
// density's lines, centred where the font puts its underline (one pixel
// below the baseline for a font that does not say).
void DrawUnderline(HWND window, TWEBLabel& link) {
    if (!DrawsOwnUnderline(link)) return;
    const int thickness = link.LineWidth();
    const TFont font = link.DrawFont();
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, FontHandle(LinkWindowFont(link, font)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    OUTLINETEXTMETRICW outline{};
    outline.otmSize = sizeof outline;
    // The font gives the position as negative below the baseline, hence the sign change. With an
    // ascent of 20, a position of -2 and a thickness of 3, top is 20 + 2 - 1 = 21 and the line
    // fills rows 21 to 23.
    const int below =
        GetOutlineTextMetricsW(dc, sizeof outline, &outline) ? -outline.otmsUnderscorePosition : 1;
    const int top = metrics.tmAscent + below - thickness / 2;
    const RECT line{0, top, TextWidth(font, link.Caption), top + thickness};
    FillRect(dc, &line, ColorBrush(link.Font.Color));
    SelectObject(dc, old);
    ReleaseDC(window, dc);
}

LRESULT CALLBACK LinkProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Only a link's window has this procedure.
    auto* link = static_cast<TWEBLabel*>(ControlOf(window));
    if (!link) return CallOriginal(window, message, w, l);
    switch (message) {
    case WM_SETCURSOR:
        if (link->PointerCursor() == TCursor::Hand) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE: {
        const bool inside = Inside(window, l);
        if (inside && !link->PointerInside()) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
        }
        link->MouseMove(inside);
        return 0;
    }
    case WM_MOUSELEAVE:
        if (GetCapture() != window) link->MouseMove(false);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // the second press of a double click
        SetCapture(window);
        link->MouseDown(1);
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        link->MouseUp(1, Inside(window, l));
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return 0;
    case WM_PAINT: {
        const LRESULT result = CallOriginal(window, message, w, l);
        DrawUnderline(window, *link);
        return result;
    }
    default:
        break;
    }
    return CallOriginal(window, message, w, l);
}

} // namespace

TFont LinkWindowFont(TWEBLabel& link, TFont font) {
    // FONT is a copy, so the link's own font keeps its underline, which DrawsOwnUnderline goes on
    // reading.
    if (DrawsOwnUnderline(link)) font.Underline = false;
    return font;
}

void SubclassLink(HWND window) {
    Subclass(window, LinkProc);
}

bool OpenAddress(const std::string& address) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(MainWindow(), "open", address.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED));
    // ShellExecute returns a value above 32 on success and an error code otherwise.
    return result > 32;
}
