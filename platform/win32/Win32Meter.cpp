// The native window of a meter: the system's progress bar, which tells
// screen readers its role and value itself.
#include "Win32Native.h"

#include <commctrl.h>

namespace {

class TWin32Meter : public TNativeMeter, public TWin32Native {
public:
    TWin32Meter(TControl& meter, TNativeControl& parent) : TWin32Native(meter) {
        static const BOOL registered = [] {
            INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
            return InitCommonControlsEx(&controls);
        }();
        (void)registered;
        window = MakeChildWindow(*this, parent, PROGRESS_CLASSW, WS_CLIPSIBLINGS);
    }
    void Loaded() override { PlaceWindow(window, Control()); }
    void SetPosition(int at, int most) override {
        SendMessageW(window, PBM_SETRANGE32, 0, most);
        SendMessageW(window, PBM_SETPOS, static_cast<WPARAM>(at), 0);
    }
};

} // namespace

std::unique_ptr<TNativeMeter> MakeNativeMeter(TControl& meter, TNativeControl& parent) {
    return std::make_unique<TWin32Meter>(meter, parent);
}
