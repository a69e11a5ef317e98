#include "Win32Look.h"

#include "Win32Native.h"

#include <commctrl.h>

#include <cstring>

#include <map>
#include <tuple>

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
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
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return Utf8(text);
}

HFONT FontHandle(const TFont& font) {
    static std::map<std::tuple<std::string, int, bool, bool>, HFONT> fonts;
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

int TextHeight(const TFont& font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontHandle(font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

COLORREF ColorRef(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return RGB(rgb.r, rgb.g, rgb.b);
}

HBRUSH ColorBrush(TColor color) {
    static std::map<TColor, HBRUSH> brushes;
    const auto it = brushes.find(color);
    if (it != brushes.end()) return it->second;
    return brushes[color] = CreateSolidBrush(ColorRef(color));
}

void CopyTextToClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* data = GlobalLock(memory)) {
            std::memcpy(data, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
        }
    }
    CloseClipboard();
}

void BindNative(HWND window, TWin32Native* native) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
}

TWin32Native* NativeOf(HWND window) {
    return reinterpret_cast<TWin32Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TControl* ControlOf(HWND window) {
    TWin32Native* native = NativeOf(window);
    return native ? &native->Control() : nullptr;
}

void Subclass(HWND window, WNDPROC procedure) {
    const auto original =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetPropW(window, L"NimbrelOriginalProc", reinterpret_cast<HANDLE>(original));
}

LRESULT CallOriginal(HWND window, UINT message, WPARAM w, LPARAM l) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(window, L"NimbrelOriginalProc"));
    return CallWindowProcW(original, window, message, w, l);
}

bool HandleChildMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        TControl* control = ControlOf(reinterpret_cast<HWND>(l));
        if (!control) return false;
        auto* dc = reinterpret_cast<HDC>(w);
        SetTextColor(dc, ColorRef(control->Font.Color));
        SetBkColor(dc, ColorRef(control->Color));
        result = reinterpret_cast<LRESULT>(ColorBrush(control->Color));
        return true;
    }
    case WM_COMMAND: {
        TWin32Native* child = l ? NativeOf(reinterpret_cast<HWND>(l)) : nullptr;
        return child && child->Command(HIWORD(w), result);
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(l);
        TWin32Native* child = NativeOf(header->hwndFrom);
        return child && child->Notify(*header, result);
    }
    default:
        return false;
    }
}
