// The application object's native side: the message loop and the error
// report's message box.
#include "ErrorReport.h"
#include "Forms.h"
#include "Win32Look.h"
#include "Win32Native.h"

#include <commctrl.h>

#include <cstring>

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
    MessageBoxW(owner ? Win32Window(*owner) : nullptr, Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | MB_ICONERROR);
    UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}
