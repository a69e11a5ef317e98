// The application object's native side: the message loop and the error
// report's message box.
#include "ErrorReport.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "Win32Look.h"
#include "Win32Native.h"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace {

// The text that Ctrl+C in the open box copies.
std::wstring boxClipboardText;
HHOOK boxHook = nullptr;

// Ctrl+C (or Ctrl+Insert) in the message box copies its text as a block,
// whether or not the system's box does so itself.
LRESULT CALLBACK BoxKeys(int code, WPARAM w, LPARAM l) {
    if (code == MSGF_DIALOGBOX) {
        const auto* message = reinterpret_cast<const MSG*>(l);
        TShiftState shift;
        shift.Ctrl = GetKeyState(VK_CONTROL) < 0;
        if (message->message == WM_KEYDOWN &&
            MessageBoxKeyAction(static_cast<WORD>(message->wParam), shift) ==
                TMessageBoxKey::Copy) {
            CopyTextToClipboard(message->hwnd, boxClipboardText);
            return 1;
        }
    }
    return CallNextHookEx(boxHook, code, w, l);
}

// The font the box's text and button are shown in, while it opens.
HFONT boxFont = nullptr;
HHOOK boxCbtHook = nullptr;

// The box's text and its button are given the owner's font as the layer
// draws it, as the box is first activated; the text's place, laid out by
// the system for its own font, grows to hold it.
LRESULT CALLBACK BoxOpens(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE && boxFont) {
        HWND box = reinterpret_cast<HWND>(w);
        HFONT font = boxFont;
        boxFont = nullptr;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[16]{};
            GetClassNameW(child, cls, 16);
            if (lstrcmpiW(cls, L"Button") == 0) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
                continue;
            }
            if (lstrcmpiW(cls, L"Static") != 0 || GetWindowTextLengthW(child) == 0) continue;
            RECT place{};
            GetClientRect(child, &place);
            const int length = GetWindowTextLengthW(child);
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(child, text.data(), length + 1);
            HDC dc = GetDC(child);
            HGDIOBJ old = SelectObject(dc, font);
            RECT needed{0, 0, place.right, 0};
            DrawTextW(dc, text.c_str(), length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            SelectObject(dc, old);
            ReleaseDC(child, dc);
            // A line of the font may be a pixel taller than the system's.
            if (needed.bottom > place.bottom)
                SetWindowPos(child, nullptr, 0, 0, place.right, needed.bottom,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }
    return CallNextHookEx(boxCbtHook, code, w, l);
}

// Windows texts end their lines with CR LF.
std::wstring WindowsLines(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return Wide(out);
}

} // namespace

void NativeInitialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void NativeLoopBegins(TForm&) {}
void NativeLoopEnds() {}

bool NativeProcessEvents() {
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void NativeMessageBox(const std::string& caption, const std::string& text,
                      const std::string& clipboard, TForm* owner) {
    boxClipboardText = WindowsLines(clipboard);
    boxHook = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
    boxFont = owner ? FontHandle(DrawFontOf(*owner)) : nullptr;
    boxCbtHook = SetWindowsHookExW(WH_CBT, BoxOpens, nullptr, GetCurrentThreadId());
    MessageBoxW(owner ? Win32Window(*owner) : nullptr, Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | MB_ICONERROR);
    UnhookWindowsHookEx(boxCbtHook);
    boxCbtHook = nullptr;
    boxFont = nullptr;
    UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}
