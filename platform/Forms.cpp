// The form's focus rules and tab order, and the application's error report.
#include "Forms.h"

#include "Accessibility.h"
#include "ErrorReport.h"

#include <algorithm>

namespace {

// Every windowed control under PARENT, in tab order, depth first.
void CollectTabOrder(const TWinControl& parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> children;
    for (TControl* c : parent.Controls())
        if (TWinControl* w = c->AsWinControl()) children.push_back(w);
    // Controls with equal TabOrder keep their order in Controls(), so the tab sequence is the same
    // at each call.
    std::stable_sort(
        children.begin(), children.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
    // A container comes directly before its own children, and they come before its next sibling.
    // TabOrder therefore ranks a control only among those of the same parent.
    for (TWinControl* w : children) {
        out.push_back(w);
        CollectTabOrder(*w, out);
    }
}

} // namespace

TWinControl* TForm::FindNextControl(TWinControl* from, bool forward) {
    std::vector<TWinControl*> order;
    CollectTabOrder(*this, order);
    if (order.empty()) return nullptr;
    const auto n = static_cast<long>(order.size());
    const auto found = std::find(order.begin(), order.end(), from);
    // A FROM that is null or not on the form starts just outside the list: forward, -1 + 1 gives
    // index 0; backward, n - 1 gives the last.
    long start = found == order.end() ? (forward ? -1 : n) : found - order.begin();
    for (long step = 1; step <= n; ++step) {
        // The second % n after adding n keeps the index from going negative: with n = 3, going
        // back from index 0 gives -1, then 2. The n steps visit each control once, FROM last, and
        // the test below refuses FROM itself.
        const long i = ((start + (forward ? step : -step)) % n + n) % n;
        TWinControl* candidate = order[static_cast<std::size_t>(i)];
        if (candidate != from && candidate->TabStop && candidate->CanFocus()) return candidate;
    }
    return nullptr;
}

void TForm::SelectNext(TWinControl* from, bool forward) {
    if (TWinControl* next = FindNextControl(from, forward)) FocusControl(next, TFocusReason::Tab);
}

void TForm::FocusControl(TWinControl* control, TFocusReason reason) {
    // Focusing the control that is already active only renews the native focus; it runs no DoExit
    // or DoEnter.
    if (control == active_) {
        control->NativeFocus();
        return;
    }
    // DoExit runs while active_ still names the old control. By the time DoEnter runs, active_ and
    // the native focus are both on the new one, and the accessibility notice comes last.
    if (TWinControl* previous = active_) previous->DoExit();
    active_ = control;
    control->NativeFocus();
    control->DoEnter(reason);
    AccessibleFocusMoved(*control);
}

void TForm::RestoreFocus() {
    if (active_) active_->NativeFocus();
}

bool TForm::WindowActivated() {
    if (!active_) return false;
    RestoreFocus();
    return true;
}

std::optional<TEventHandler> TForm::FindHandler(const std::string&) {
    return std::nullopt;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    // A form is a top-level window, so its native part is made here without a parent. MakeNative,
    // which takes one, throws instead.
    native_ = MakeNativeForm(*this);
}

std::unique_ptr<TNativeControl> TForm::MakeNative(TNativeControl&) {
    throw Exception("a form is not put into another control");
}

TForm::~TForm() {
    // The application drops its main form pointer first, which also lets the loop in Run end.
    // Clearing active_ before the controls are deleted keeps RestoreFocus from reaching one that
    // is gone.
    Application->FormDestroyed(this);
    active_ = nullptr;
    NativeForm().Hide();
    // The controls go first, while the window that holds theirs exists.
    while (!Components().empty())
        delete Components().back();
}

void TForm::Show() {
    NativeForm().Show();
    // A form shown again keeps the active control it had. On the first showing, the null FROM
    // makes the search start at the first tab stop.
    if (!active_)
        if (TWinControl* first = FindNextControl(nullptr, true))
            FocusControl(first, TFocusReason::Code);
}

bool TForm::Visible() const {
    return NativeForm().Visible();
}

void TForm::KeyWithoutFocus(WORD key, TShiftState shift) {
    // Tab enters at the first tab stop and Shift+Tab at the last, since no control is given to
    // start from. With Ctrl or Alt held, the key does nothing here.
    if (key == vkTab && !shift.Ctrl && !shift.Alt) SelectNext(nullptr, !shift.Shift);
}

namespace {

void SetBorderStyle(TForm& form, const TPropertyDesc& p) {
    form.Sizeable = PropertyIdent(p, {"bsSingle", "bsSizeable"}) == "bsSizeable";
}

void SetBorderIcons(TForm& form, const TPropertyDesc& p) {
    const auto icons = PropertySet(p, "border icon", {"biSystemMenu", "biMinimize", "biMaximize"});
    auto has = [&](const char* icon) {
        return std::find(icons.begin(), icons.end(), icon) != icons.end();
    };
    // Both flags are written each time, so an icon left out of the set turns its button off.
    // biSystemMenu is accepted but changes nothing here.
    form.MaximizeButton = has("biMaximize");
    form.MinimizeButton = has("biMinimize");
}

} // namespace

const TControlClass& TForm::Class() {
    static const TControlClass cls("TForm", &TWinControl::Class(), nullptr,
                                   {
                                       Member<&TForm::Caption>("Caption"),
                                       Length<&TForm::ClientWidth>("ClientWidth"),
                                       Length<&TForm::ClientHeight>("ClientHeight"),
                                       Custom<SetBorderStyle>("BorderStyle"),
                                       Custom<SetBorderIcons>("BorderIcons"),
                                   },
                                   {}, TControlKind{.role = TAccessibleRole::Frame});
    return cls;
}

namespace {

void LoadControlsOf(TWinControl& parent) {
    for (TControl* control : parent.Controls()) {
        // A parent is loaded before the controls inside it. The walk begins below the form, so the
        // form's own Loaded is not called from here.
        control->Loaded();
        if (TWinControl* container = control->AsWinControl()) LoadControlsOf(*container);
    }
}

} // namespace

void TForm::LoadControls() {
    LoadControlsOf(*this);
}

bool TForm::ChangeDensity(int dpi) {
    dpi = SaneDensity(dpi);
    if (dpi == PixelsPerInch) return true;
    // The window keeps its place: only what is inside it is scaled.
    const int left = Left, top = Top;
    try {
        // PixelsPerInch still holds the old density during this call and changes only after it
        // succeeds. After an overflow it therefore still matches the lengths the form has.
        ChangeScale(dpi, PixelsPerInch);
    } catch (const EScaleOverflow&) {
        return false;
    }
    Left = left;
    Top = top;
    PixelsPerInch = dpi;
    // The new lengths reach the native parts only through each control's Loaded.
    LoadControls();
    return true;
}

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
}

// The forms go while the application object is still whole: a form that is
// destroyed tells the application so.
TApplication::~TApplication() {
    // The loop relies on a deleted component leaving Components(). Application is cleared only
    // afterwards, because the destructor of TForm calls through it.
    while (!Components().empty())
        delete Components().back();
    if (Application == this) Application = nullptr;
}

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    // Only the pointer is kept, so the image bytes must stay in place for as long as the icon may
    // be read.
    icon_ = png;
    iconSize_ = size;
}

void TApplication::Initialize() {
    NativeInitialize();
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->Show();
    NativeLoopBegins(*mainForm_);
    // mainForm_ is read anew at each turn, because an event may destroy the form and FormDestroyed
    // then sets it to null. Hiding the form ends the loop too.
    while (mainForm_ && mainForm_->Visible() && NativeProcessEvents()) {
    }
    NativeLoopEnds();
}

void TApplication::ShowException(const std::string& message) {
    TForm* form = mainForm_;
    const std::string text = ErrorBoxText(message);
    // The box takes the mouse: a press that raised it (a spin button's
    // step) ends before the box is drawn.
    if (form) form->PressInterrupted();
    NativeMessageBox(Title, text, MessageBoxClipboardText(Title, text), form);
    // The focus returns to the control that had it without DoExit or DoEnter, so an error report
    // sets off no focus events.
    if (form) form->RestoreFocus();
}
