// The spin box's native parts: the edit and an up-down control at its right
// edge, which repeats while held.
#include "Spin.h"
#include "Win32Edit.h"
#include "Win32Look.h"
#include "Win32Windows.h"

#include <commctrl.h>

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

class TWin32Spin final : public TWin32EditPart {
public:
    TWin32Spin(TSpinEdit& spin, TNativeControl& parent)
        : TWin32EditPart(spin, parent), spin_(spin) {
        buttons_ = MakeChildWindow(*this, parent, UPDOWN_CLASSW, 0);
        Subclass(buttons_, SpinButtonsProc);
        // The buttons keep no position of their own: each press steps the box.
        SendMessageW(buttons_, UDM_SETRANGE32, 0, 100);
        SendMessageW(buttons_, UDM_SETPOS32, 0, 50);
    }
    ~TWin32Spin() override {
        BindNative(buttons_, nullptr);
        DestroyWindow(buttons_);
    }

    void Loaded() override {
        TWin32EditPart::Loaded();
        const TRect edit = spin_.EditRect(), buttons = spin_.ButtonsRect();
        MoveWindow(window, spin_.Left + edit.left, spin_.Top + edit.top, edit.width, edit.height,
                   TRUE);
        MoveWindow(buttons_, spin_.Left + buttons.left, spin_.Top + buttons.top, buttons.width,
                   buttons.height, TRUE);
    }

    // A press of the buttons (or their repeat) steps the box.
    bool Notify(const NMHDR& header, LRESULT& result) override {
        if (header.hwndFrom != buttons_ || header.code != static_cast<UINT>(UDN_DELTAPOS))
            return false;
        const auto& delta = reinterpret_cast<const NMUPDOWN&>(header);
        spin_.ButtonStep(delta.iDelta > 0 ? +1 : -1);
        result = TRUE; // the buttons keep no position of their own
        return true;
    }

private:
    TSpinEdit& spin_;
    HWND buttons_;
};

} // namespace

std::unique_ptr<TNativeEdit> MakeNativeSpin(TSpinEdit& spin, TNativeControl& parent) {
    return std::make_unique<TWin32Spin>(spin, parent);
}
