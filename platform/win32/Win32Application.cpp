// The application object's native side: the message loop and the error
// report's message box.
#include "ErrorReport.h"
#include "Forms.h"
#include "Win32Look.h"

#include <commctrl.h>

#include <cstring>

namespace {

// The text that Ctrl+C in the open box copies.
std::wstring boxClipboardText;
HHOOK boxHook = nullptr;

void CopyToClipboard(HWND owner, const std::wstring& text) {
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

// Ctrl+C (or Ctrl+Insert) in the message box copies its text as a block,
// whether or not the system's box does so itself.
LRESULT CALLBACK BoxKeys(int code, WPARAM w, LPARAM l) {
    if (code == MSGF_DIALOGBOX) {
        const auto* message = reinterpret_cast<const MSG*>(l);
        if (message->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
            (message->wParam == 'C' || message->wParam == VK_INSERT)) {
            CopyToClipboard(message->hwnd, boxClipboardText);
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

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    MSG message;
    while (mainForm_->Visible() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::ShowMessageBox(const std::string& caption, const std::string& text) {
    boxClipboardText = WindowsLines(MessageBoxClipboardText(caption, text));
    boxHook = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
    MessageBoxW(MainWindow(), Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONERROR);
    UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}
