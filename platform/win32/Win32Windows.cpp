/*
 * Ties each window to its native part through the window's user data, and to its former procedure
 * through a window property. A parent's procedure passes messages to HandleChildMessage, which
 * finds the child's part from the window handle in the message and lets it answer.
 */
#include "Win32Windows.h"

#include "Win32Look.h"
#include "Win32Native.h"

void BindNative(HWND window, TWin32Native* native) {
    // Binding null cuts the tie before a window is destroyed, so that its last messages find no
    // part.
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
    // There is one property per window, so a window can be subclassed once only: a second call
    // would store the first procedure as the original, and that one would then call itself.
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
        // Windows paints the control's background with the returned brush, which stays owned by
        // ColorBrush.
        result = reinterpret_cast<LRESULT>(ColorBrush(control->Color));
        return true;
    }
    case WM_COMMAND: {
        // Menus and accelerators send WM_COMMAND with no window in l.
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
