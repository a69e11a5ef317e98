// Screen readers on Windows read the system's own controls. What they would
// guess wrongly is set through the system's accessibility annotations: a
// field's name (the system takes the static text just before it in the
// window order, which for the octet fields is a "." label) and a link's role.
#include "Accessibility.h"
#include "Forms.h"
#include "Win32Look.h"
#include "Win32Native.h"

#include <initguid.h> // the annotation interfaces' GUIDs are defined here
#include <oleacc.h>

namespace {

// The system's annotation service, held while some window carries an
// annotation (TWin32Native::annotated).
IAccPropServices* services = nullptr;
int annotatedWindows = 0;

// The service goes once no window carries an annotation.
void ReleaseServicesIfUnused() {
    if (annotatedWindows > 0 || !services) return;
    services->Release();
    services = nullptr;
}

void Annotated(TWin32Native& native) {
    if (native.annotated) return;
    native.annotated = true;
    ++annotatedWindows;
}

void Annotate(const TControl& control) {
    auto& native = dynamic_cast<TWin32Native&>(*control.Native());
    HWND window = native.window;
    switch (control.AccessibleRole()) {
    case TAccessibleRole::Entry:
    case TAccessibleRole::SpinButton:
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_NAME, Wide(control.AccessibleName()).c_str());
        Annotated(native);
        break;
    case TAccessibleRole::Link: {
        VARIANT role;
        VariantInit(&role);
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_LINK;
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_ROLE, role);
        Annotated(native);
        break;
    }
    default:
        break;
    }
    if (const TWinControl* container = control.AsWinControl())
        for (const TControl* child : container->Controls())
            Annotate(*child);
}

// Where annotations are not read (older systems, Wine), a field is named by
// the nearest static text before it in the window order: each field goes
// right after its describing label. Fields sharing a label keep their order.
void PlaceAfterLabels(const TWinControl& container) {
    const std::vector<TControl*>& controls = container.Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (const TControl* label = DescribingLabel(**it))
            SetWindowPos(Win32Window(**it), Win32Window(*label), 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (const TWinControl* inner = (*it)->AsWinControl()) PlaceAfterLabels(*inner);
    }
}

} // namespace

void AnnotateForScreenReaders(const TForm& form) {
    PlaceAfterLabels(form);
    // COM stays initialised for the life of the thread.
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    if (!services &&
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        services = nullptr;
        return;
    }
    Annotate(form);
    ReleaseServicesIfUnused();
}

void ClearScreenReaderAnnotations(TWin32Native& native) {
    if (!native.annotated) return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_ROLE};
    services->ClearHwndProps(native.window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props,
                             2);
    native.annotated = false;
    --annotatedWindows;
    ReleaseServicesIfUnused();
}
