#include "Win32Look.h"

#include <commctrl.h>

#include <cstring>

#include <map>
#include <tuple>

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call only counts the UTF-16 units and the second fills the buffer. As the length
    // is passed explicitly, no terminating null is counted or written.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                        nullptr, nullptr);
    return utf8;
}

std::string WindowText(HWND window) {
    const int n = GetWindowTextLengthW(window);
    // GetWindowTextW also writes a terminating null, hence the extra unit, which the resize drops
    // again: for "abc", n is 3 and the buffer 4.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return Utf8(text);
}

HFONT FontHandle(const TFont& font) {
    static std::map<std::tuple<std::string, int, bool, bool>, HFONT> fonts;
    // The key holds just the font properties that CreateFontW is given below. A further property
    // would have to join both, or fonts that differ in it would share a handle.
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold, font.Underline);
    const auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    HFONT handle = CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                               font.Underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, Wide(font.Name).c_str());
    return fonts[key] = handle;
}

int TextWidth(const TFont& font, const std::string& text) {
    const std::wstring wide = Wide(text);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontHandle(font));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

namespace {

// The metrics of the font the system gives for FONT.
TEXTMETRICW MetricsOf(const TFont& font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontHandle(font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics;
}

} // namespace

bool FaceHasHeight(const TFont& font) {
    if (font.Height == 0) return true;
    static std::map<std::tuple<std::string, int, bool>, bool> known;
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold);
    const auto it = known.find(key);
    if (it != known.end()) return it->second;
    const TEXTMETRICW metrics = MetricsOf(font);
    // An outline font takes any height; a raster one has the sizes it has,
    // by the character's height (a negative Height) or the cell's.
    const bool outline = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
    const int drawn =
        font.Height < 0 ? metrics.tmHeight - metrics.tmInternalLeading : metrics.tmHeight;
    return known[key] = outline || drawn == font.PixelSize();
}

int TextHeight(const TFont& font) {
    return MetricsOf(font).tmHeight;
}

COLORREF ColorRef(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return RGB(rgb.r, rgb.g, rgb.b);
}

// Window procedures return these brushes to Windows for painting, so a brush has to outlive the
// call that asked for it.
HBRUSH ColorBrush(TColor color) {
    static std::map<TColor, HBRUSH> brushes;
    const auto it = brushes.find(color);
    if (it != brushes.end()) return it->second;
    return brushes[color] = CreateSolidBrush(ColorRef(color));
}

void CopyTextToClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    // CF_UNICODETEXT must end in a null, so one more unit is copied: "abc" takes 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* data = GlobalLock(memory)) {
            std::memcpy(data, text.c_str(), bytes);
            GlobalUnlock(memory);
            // Once SetClipboardData succeeds the system owns the memory; it is freed here only
            // when the call fails.
            if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
        }
    }
    CloseClipboard();
}
