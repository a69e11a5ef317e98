/*
 * Implements what the controls have in common: their place in the parent tree, scaling to the
 * screen's density, the properties a description may set, and the link to the native peer.
 * SetParent ties a control to its parent and makes its peer, so it must come before anything that
 * needs one. ChangeScale then lays out a whole subtree from the lengths as they were given, which
 * each control remembers in given_.
 */
#include "Controls.h"

#include "Forms.h"
#include "Scale.h"

#include <algorithm>
#include <string_view>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    if (parent_) {
        // The parent must still be alive here, since its list is edited; leaving the entry would
        // give later walks over the children a dangling pointer.
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    native_.reset();
}

// Climbs to the topmost control, which need not be a form; Scaled and SetFocus test the result for
// null.
TForm* TControl::Form() {
    TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->AsForm();
}

// The parent must already have its own peer, because the new one is made inside it. The font is
// taken over first, so it is in place when MakeNative runs.
void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    parent->controls_.push_back(this);
    if (ParentFont) Font = parent->Font;
    if (TWinControl* self = AsWinControl()) {
        // The control is already in the list and counts itself, hence the 1 taken off: the third
        // windowed child gets 2.
        self->TabOrder = static_cast<int>(std::count_if(
                             parent->controls_.begin(), parent->controls_.end(),
                             [](TControl* c) { return c->AsWinControl() != nullptr; })) -
                         1;
    }
    native_ = MakeNative(*parent->native_);
}

int TControl::FormLeft() const {
    // The form's own position is left out: a control at 8 in a panel at 20 on the form gives 28.
    return parent_ && parent_->parent_ ? parent_->FormLeft() + Left : Left;
}
int TControl::FormTop() const {
    return parent_ && parent_->parent_ ? parent_->FormTop() + Top : Top;
}

// At twice the design density 8 becomes 16; outside a form the length is returned unchanged.
int TControl::Scaled(int length) {
    const TForm* form = Form();
    return form ? MulDivRound(length, form->PixelsPerInch, kDesignDensity) : length;
}

EScaleOverflow::EScaleOverflow(const TScaledLength& length)
    : Exception("'" + std::string(length.property) + "' is out of range"), control_(length.control),
      property_(length.property) {}

void TControl::CollectLengths(std::vector<TScaledLength>& lengths) {
    const std::vector<const TPropertyEntry*> entries = Descriptor().Lengths();
    // Sized before the addresses of its elements are handed out. A class's number of lengths is
    // fixed, so a later call does not move them.
    given_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        lengths.push_back({this, entries[i]->name, entries[i]->length(*this), &given_[i]});
    if (TWinControl* container = AsWinControl())
        for (TControl* child : container->Controls())
            child->CollectLengths(lengths);
}

// Works in two passes: new values are first computed aside, then written. An overflow in one
// length therefore throws before the layout of any control has changed.
void TControl::ChangeScale(int dpi, int current) {
    std::vector<TScaledLength> lengths;
    CollectLengths(lengths);
    std::vector<TGivenLength> given;
    given.reserve(lengths.size());
    for (const TScaledLength& length : lengths) {
        // A length set by code to the very value it was laid out at is not seen as new and keeps
        // its earlier given value.
        TGivenLength g = *length.given;
        // Not laid out yet (the description's, at 96), or set since: given
        // now, at the density the form is at.
        if (g.density == 0 || *length.value != g.laidOut) g = {*length.value, current, 0};
        // Scaled from the given value, not the last result, so rounding does not build up: 5 given
        // at 96 is 6 at 120 and 15 at 288, where scaling the 6 would give 14.
        const std::optional<int> value = MulDivChecked(g.value, dpi, g.density);
        if (!value) throw EScaleOverflow(length);
        g.laidOut = *value;
        given.push_back(g);
    }
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        *lengths[i].value = given[i].laidOut;
        *lengths[i].given = given[i];
    }
}

// Yields nothing before the first ChangeScale, while given_ is still empty, nor for a length given
// at another density, as one set by code after scaling may be.
std::optional<int> TControl::GivenAtDesignDensity(const char* property) const {
    const std::vector<const TPropertyEntry*> entries = Descriptor().Lengths();
    for (std::size_t i = 0; i < entries.size() && i < given_.size(); ++i)
        if (std::string_view(entries[i]->name) == property && given_[i].density == kDesignDensity)
            return given_[i].value;
    return std::nullopt;
}

namespace {

void SetParentFont(TControl& control, const TPropertyDesc& p) {
    control.ParentFont = PropertyBool(p);
    // Without a parent yet, the font is left alone and SetParent copies it later.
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
// Lets ChangeScale reach the font height as a length. It writes through this pointer, so scaling
// leaves ParentFont as it is, unlike SetFontMember.
int* FontHeight(TControl& control) {
    return &control.Font.Height;
}

// The set replaces both styles: one that is not listed is turned off, so fsBold alone clears
// Underline.
void SetFontStyle(TControl& control, const TPropertyDesc& p) {
    const auto styles = PropertySet(p, "font style", {"fsBold", "fsUnderline"});
    control.Font.Bold = std::find(styles.begin(), styles.end(), "fsBold") != styles.end();
    control.Font.Underline = std::find(styles.begin(), styles.end(), "fsUnderline") != styles.end();
    control.ParentFont = false;
}

} // namespace

const TControlClass& TControl::Class() {
    // Built on the first call, so a derived class's descriptor can name this one as its base
    // whatever the order of static initialisation.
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
    // Needs the peer, so the control must have been given its parent before this is called.
    native_->Loaded();
}

// Ends the press throughout the subtree, as the caller need not know which control holds it;
// controls without a peer are passed over.
void TControl::PressInterrupted() {
    if (native_) native_->EndPress();
    if (TWinControl* container = AsWinControl())
        for (TControl* child : container->Controls())
            child->PressInterrupted();
}

// Call only from within a catch block: the bare throw raises the current exception again to learn
// its type, and with none in flight it would end the program.
void TControl::ReportException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
    } catch (...) {
        Application->ShowException("Unknown error");
    }
}

// Goes through the form, whereas NativeFocus moves only the peer's focus; outside a form it does
// nothing.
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
