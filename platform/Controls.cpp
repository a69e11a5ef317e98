/*
 * Builds the tree of controls and passes work down it: the inherited font, scaling and the end of
 * a mouse press. SetParent links a control to its parent and makes its native part; code that
 * needs the form climbs the parent links to the top. Scaling knows no class by name: it reads the
 * lengths from the descriptors, whose base entries are defined here. Errors from event handlers
 * end in ReportException, which hands them to the application.
 */
#include "Controls.h"

#include "Forms.h"
#include "Scale.h"

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    native_.reset();
}

TForm* TControl::Form() {
    TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->AsForm();
}

// The parent needs its own native part first, because the child's is made inside it, so a tree is
// built from the top down.
void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    parent->controls_.push_back(this);
    // A copy, taken at this moment, so the parent's font should be set before its children are put
    // in.
    if (ParentFont) Font = parent->Font;
    if (TWinControl* self = AsWinControl()) {
        // The control is already in the list and counts itself, hence the minus one. Controls that
        // are not windowed do not count: the third windowed control gets 2.
        self->TabOrder = static_cast<int>(std::count_if(
                             parent->controls_.begin(), parent->controls_.end(),
                             [](TControl* c) { return c->AsWinControl() != nullptr; })) -
                         1;
    }
    native_ = MakeNative(*parent->native_);
}

// The form's own Left is not part of a position in its client area and is left out: an edit at 10
// in a panel at 20 on the form gives 30.
int TControl::FormLeft() const {
    return parent_ && parent_->parent_ ? parent_->FormLeft() + Left : Left;
}
int TControl::FormTop() const {
    return parent_ && parent_->parent_ ? parent_->FormTop() + Top : Top;
}

// At 144 pixels per inch a length of 10 becomes 15. A control that is not yet on a form gets the
// length back unscaled.
int TControl::Scaled(int length) {
    const TForm* form = Form();
    return form ? MulDivRound(length, form->PixelsPerInch, kDesignDensity) : length;
}

EScaleOverflow::EScaleOverflow(const TScaledLength& length)
    : Exception("'" + std::string(length.property) + "' is out of range"), control_(length.control),
      property_(length.property) {}

namespace {

// The lengths of CONTROL and of every control inside it, parents first.
void CollectScaledLengths(TControl& control, std::vector<TScaledLength>& lengths) {
    // Descriptor() is virtual, so a derived class's own lengths are found too. The entries point
    // into the controls, which have to stay alive until the values are written.
    for (const TPropertyEntry* entry : control.Descriptor().Lengths())
        lengths.push_back({&control, entry->name, entry->length(control)});
    if (TWinControl* container = control.AsWinControl())
        for (TControl* child : container->Controls())
            CollectScaledLengths(*child, lengths);
}

} // namespace

void TControl::ChangeScale(int m, int d) {
    std::vector<TScaledLength> lengths;
    CollectScaledLengths(*this, lengths);
    std::vector<int> scaled;
    scaled.reserve(lengths.size());
    // Nothing is written until each product is known to fit; scaling in place would leave the tree
    // half scaled when a later length fails.
    for (const TScaledLength& length : lengths) {
        const std::optional<int> value = MulDivChecked(*length.value, m, d);
        if (!value) throw EScaleOverflow(length);
        scaled.push_back(*value);
    }
    for (std::size_t i = 0; i < lengths.size(); ++i)
        *lengths[i].value = scaled[i];
}

namespace {

void SetParentFont(TControl& control, const TPropertyDesc& p) {
    control.ParentFont = PropertyBool(p);
    if (control.ParentFont && control.Parent()) control.Font = control.Parent()->Font;
}

// A font of its own: the control no longer follows its parent's.
template <auto member> void SetFontMember(TControl& control, const TPropertyDesc& p) {
    control.Font.*member = PropertyValue<typename TMemberOf<decltype(member)>::Value>(p);
    control.ParentFont = false;
}
template <auto member> TPropertyEntry FontMember(const char* name) {
    return {name, SetFontMember<member>};
}
int* FontHeight(TControl& control) {
    return &control.Font.Height;
}

void SetFontStyle(TControl& control, const TPropertyDesc& p) {
    // The set replaces both flags: a style that is not named is switched off.
    const auto styles = PropertySet(p, "font style", {"fsBold", "fsUnderline"});
    control.Font.Bold = std::find(styles.begin(), styles.end(), "fsBold") != styles.end();
    control.Font.Underline = std::find(styles.begin(), styles.end(), "fsUnderline") != styles.end();
    control.ParentFont = false;
}

} // namespace

const TControlClass& TControl::Class() {
    static const TControlClass cls("TControl", nullptr, nullptr,
                                   {
                                       Length<&TControl::Left>("Left"),
                                       Length<&TControl::Top>("Top"),
                                       Length<&TControl::Width>("Width"),
                                       Length<&TControl::Height>("Height"),
                                       Member<&TControl::Color>("Color"),
                                       Custom<SetParentFont>("ParentFont"),
                                       FontMember<&TFont::Name>("Font.Name"),
                                       {"Font.Height", SetFontMember<&TFont::Height>, FontHeight},
                                       FontMember<&TFont::Color>("Font.Color"),
                                       Custom<SetFontStyle>("Font.Style"),
                                   });
    return cls;
}

std::unique_ptr<TAccessiblePeer> TControl::CreateAccessiblePeer() {
    return std::make_unique<TAccessiblePeer>(*this);
}

void TControl::Loaded() {
    native_->Loaded();
}

void TControl::PressInterrupted() {
    if (native_) native_->EndPress();
    if (TWinControl* container = AsWinControl())
        for (TControl* child : container->Controls())
            child->PressInterrupted();
}

void TControl::ReportException() {
    // Works only inside a catch block, as Fire uses it: the bare throw raises the current
    // exception again to sort it by type, and with none in flight it would end the program.
    try {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
    } catch (...) {
        Application->ShowException("Unknown error");
    }
}

void TWinControl::SetFocus() {
    if (TForm* form = Form()) form->FocusControl(this, TFocusReason::Code);
}

void TWinControl::NativeFocus() {
    if (native_) native_->Focus();
}

const TControlClass& TWinControl::Class() {
    static const TControlClass cls("TWinControl", &TControl::Class(), nullptr,
                                   {
                                       Member<&TWinControl::TabOrder>("TabOrder"),
                                       Member<&TWinControl::TabStop>("TabStop"),
                                   });
    return cls;
}
