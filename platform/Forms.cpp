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
        if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
    std::stable_sort(
        children.begin(), children.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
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
    long start = found == order.end() ? (forward ? -1 : n) : found - order.begin();
    for (long step = 1; step <= n; ++step) {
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
    if (control == active_) {
        control->NativeFocus();
        return;
    }
    if (TWinControl* previous = active_) previous->DoExit();
    active_ = control;
    control->NativeFocus();
    control->DoEnter(reason);
    AccessibleFocusMoved(*control);
}

void TForm::RestoreFocus() {
    if (active_) active_->NativeFocus();
}

std::optional<TEventHandler> TForm::FindHandler(const std::string&) {
    return std::nullopt;
}

bool TForm::SetProperty(const TPropertyDesc& p) {
    if (p.name == "Caption")
        Caption = PropertyText(p);
    else if (p.name == "ClientWidth")
        ClientWidth = PropertyInt(p);
    else if (p.name == "ClientHeight")
        ClientHeight = PropertyInt(p);
    else if (p.name == "BorderStyle") {
        if (p.value.kind != TPropertyValue::Kind::Ident ||
            (p.value.text != "bsSingle" && p.value.text != "bsSizeable"))
            throw EDescriptionError(p.line, "'BorderStyle' needs bsSingle or bsSizeable");
        Sizeable = p.value.text == "bsSizeable";
    } else if (p.name == "BorderIcons") {
        if (p.value.kind != TPropertyValue::Kind::Set)
            throw EDescriptionError(p.line, "'BorderIcons' needs a set such as [biSystemMenu]");
        MaximizeButton = MinimizeButton = false;
        for (const std::string& icon : p.value.set) {
            if (icon == "biMaximize")
                MaximizeButton = true;
            else if (icon == "biMinimize")
                MinimizeButton = true;
            else if (icon != "biSystemMenu")
                throw EDescriptionError(p.line, "unknown border icon '" + icon + "'");
        }
    } else
        return TWinControl::SetProperty(p);
    return true;
}

namespace {

TApplication applicationObject;

} // namespace

TApplication* Application = &applicationObject;

TApplication::TApplication() : TComponent(nullptr) {}

// The forms go while the application object is still whole: a form that is
// destroyed tells the application so.
TApplication::~TApplication() {
    while (!Components().empty())
        delete Components().back();
}

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    icon_ = png;
    iconSize_ = size;
}

void TApplication::ShowException(const std::string& message) {
    TForm* form = mainForm_;
    ShowMessageBox(Title, ErrorBoxText(message));
    if (form) form->RestoreFocus();
}
