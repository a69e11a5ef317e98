// The spin box's native parts: the edit and an up-down control at its right
// edge, which repeats while held.
#include "Spin.h"
#include "Win32Edit.h"
#include "Win32Look.h"
#include "Win32Windows.h"

#include <commctrl.h>

namespace {

// Ends the up-down control's press as its release would: it takes the
// capture back to hear it, lets go of it, stops its repeat and is drawn
// raised.
void ReleaseButtons(HWND buttons) {
    SetCapture(buttons);
    CallOriginal(buttons, WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
    UpdateWindow(buttons);
}

LRESULT CALLBACK SpinButtonsProc(HWND window, UINT message, WPARAM w, LPARAM l);

// A step of the buttons, posted to them: WPARAM 1 up, 0 down.
constexpr UINT kStepMessage = WM_APP + 1;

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

    // A box opens while the buttons are pressed (the step of their press
    // raised it): the press ends now.
    void EndPress() override {
        if (GetCapture() == buttons_) ReleaseButtons(buttons_);
    }

    // The step of a press (or of its repeat), once the up-down control has
    // done with the press: it takes the mouse and starts its repeat after
    // it tells of the step, so that a box opened by the step in the middle
    // of that would leave it holding the mouse after the box.
    LRESULT ButtonsMessage(UINT message, WPARAM w, LPARAM l) {
        switch (message) {
        case kStepMessage:
            spin_.ButtonStep(w ? +1 : -1);
            return 0;
        case WM_TIMER:
            // The release went elsewhere (to another program, or a box).
            if (GetKeyState(VK_LBUTTON) >= 0 || !IsWindowEnabled(GetAncestor(buttons_, GA_ROOT))) {
                ReleaseButtons(buttons_);
                return 0;
            }
            break;
        default:
            break;
        }
        return CallOriginal(buttons_, message, w, l);
    }

    // A press of the buttons (or their repeat) steps the box.
    bool Notify(const NMHDR& header, LRESULT& result) override {
        if (header.hwndFrom != buttons_ || header.code != static_cast<UINT>(UDN_DELTAPOS))
            return false;
        const auto& delta = reinterpret_cast<const NMUPDOWN&>(header);
        PostMessageW(buttons_, kStepMessage, delta.iDelta > 0 ? 1 : 0, 0);
        result = TRUE; // the buttons keep no position of their own
        return true;
    }

private:
    TSpinEdit& spin_;
    HWND buttons_;
};

// Only a spin box's buttons have this procedure.
LRESULT CALLBACK SpinButtonsProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* spin = static_cast<TWin32Spin*>(NativeOf(window));
    return spin ? spin->ButtonsMessage(message, w, l) : CallOriginal(window, message, w, l);
}

} // namespace

std::unique_ptr<TNativeEdit> MakeNativeSpin(TSpinEdit& spin, TNativeControl& parent) {
    return std::make_unique<TWin32Spin>(spin, parent);
}
