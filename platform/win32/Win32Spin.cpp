// The spin box's native parts: the edit and an up-down control at its right
// edge, which repeats while held.
#include "Spin.h"
#include "Win32Look.h"

#include <commctrl.h>

class TSpinButtons {
public:
    HWND window = nullptr;
};

constexpr int kButtonWidth = 15;

namespace {

// The up-down control repeats its step from a timer until it sees the
// button's release. A step that opens a message box hands the release to
// the box, so the repeat ends once the button is no longer held or while a
// modal box disables the window.
LRESULT CALLBACK SpinButtonsProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_TIMER &&
        (GetKeyState(VK_LBUTTON) >= 0 || !IsWindowEnabled(GetAncestor(window, GA_ROOT)))) {
        SetCapture(window);
        return CallOriginal(window, WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
    }
    return CallOriginal(window, message, w, l);
}

} // namespace

TSpinEdit::TSpinEdit(TComponent* owner)
    : TEdit(owner, nullptr, nullptr), buttons_(new TSpinButtons) {}

TSpinEdit::~TSpinEdit() {
    if (buttons_->window) DestroyWindow(buttons_->window);
    delete buttons_;
}

void TSpinEdit::Loaded() {
    TEdit::Loaded();
    if (!buttons_->window) {
        buttons_->window =
            CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                            GetParent(widget_), nullptr, GetModuleHandleW(nullptr), nullptr);
        BindControl(buttons_->window, this);
        Subclass(buttons_->window, SpinButtonsProc);
        SendMessageW(buttons_->window, UDM_SETRANGE32, 0, 100);
        SendMessageW(buttons_->window, UDM_SETPOS32, 0, 50);
    }
    MoveWindow(widget_, Left, Top, Width - kButtonWidth, Height, TRUE);
    MoveWindow(buttons_->window, Left + Width - kButtonWidth, Top, kButtonWidth, Height, TRUE);
}
