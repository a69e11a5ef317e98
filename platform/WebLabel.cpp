/*
 * Registers the link control and turns pointer input into opening its address. MouseMove,
 * MouseDown and MouseUp keep two flags, whether the pointer is inside and whether a left press is
 * pending; MouseUp and the accessible peer's action, through Click, both end in Open. ShowCursor
 * picks the shape from the inside flag, so that flag must be current before it runs.
 */
#include "WebLabel.h"

const TControlClass& TWEBLabel::Class() {
    static const TControlClass cls(
        "TWEBLabel", &TLabel::Class(), MakeControl<TWEBLabel>,
        {
            Member<&TWEBLabel::HTTPAddress>("HTTPAddress"),
            Member<&TWEBLabel::RunDefaultBrowser>("RunDefaultBrowser"),
            Custom<[](TWEBLabel&, const TPropertyDesc& p) {
                OnlyFalse(p, "a link shows no menu");
            }>("UsePopup"),
            Custom<[](TWEBLabel&, const TPropertyDesc& p) {
                OnlyFalse(p, "a link keeps its colour when pressed or hovered");
            }>("UseColorChange"),
            Custom<[](TWEBLabel&, const TPropertyDesc& p) {
                OnlyFalse(p, "a link shows the cursor that Cursor gives");
            }>("UseCursorChange"),
            Member<&TWEBLabel::LinkColor>("LinkColor"),
            Custom<[](TWEBLabel& link, const TPropertyDesc& p) {
                link.HandCursor = PropertyIdent(p, {"crHandPoint", "crDefault"}) == "crHandPoint";
            }>("Cursor"),
        },
        {}, TControlKind{.role = TAccessibleRole::Link, .sizedByText = true});
    return cls;
}

REGISTER_CONTROL_CLASS(TWEBLabel);

namespace {

// A link: its address as its description, and a click as its action.
class TLinkPeer : public TAccessiblePeer {
public:
    // The peer keeps a reference, so the link must outlive it.
    explicit TLinkPeer(TWEBLabel& link) : TAccessiblePeer(link), link_(link) {}
    std::string Description() const override { return link_.HTTPAddress; }
    bool HasAction() const override { return true; }
    void DoAction() override { link_.Click(); }

private:
    TWEBLabel& link_;
};

} // namespace

std::unique_ptr<TAccessiblePeer> TWEBLabel::CreateAccessiblePeer() {
    return std::make_unique<TLinkPeer>(*this);
}

std::unique_ptr<TNativeControl> TWEBLabel::MakeNative(TNativeControl& parent) {
    return MakeNativeLink(*this, parent);
}

void TWEBLabel::Loaded() {
    // LinkColor replaces whatever Font.Color held until now.
    Font.Color = LinkColor;
    TLabel::Loaded();
}

// A press that a box interrupted opens nothing when the button is let go.
void TWEBLabel::PressInterrupted() {
    pressed_ = false;
    TLabel::PressInterrupted();
}

void TWEBLabel::MouseMove(bool inside) {
    // Repeated reports of the same side stop here, so the cursor is set only on a crossing.
    if (inside == inside_) return;
    inside_ = inside;
    ShowCursor(false);
}

void TWEBLabel::MouseDown(int button) {
    if (button != 1) return;
    pressed_ = true;
    // A press on the link means the pointer is over it.
    MouseMove(true);
}

void TWEBLabel::MouseUp(int button, bool inside) {
    // Updates inside_ first, since Open is given it below: press, drag off, release gives
    // Open(false), which opens nothing.
    MouseMove(inside);
    if (button != 1 || !pressed_) return;
    // Cleared before opening, so a second release without a new press does nothing.
    pressed_ = false;
    Open(inside_);
}

void TWEBLabel::Click() {
    // Needs no press or pointer position, but RunDefaultBrowser and an empty address still prevent
    // opening.
    Open(true);
}

void TWEBLabel::Open(bool clickedInside) {
    ShowCursor(true);
    if (clickedInside && RunDefaultBrowser && !HTTPAddress.empty()) OpenAddress(HTTPAddress);
    ShowCursor(false);
}

void TWEBLabel::ShowCursor(bool busy) {
    NativeLabel().SetCursor(busy ? TCursor::Wait : (inside_ ? PointerCursor() : TCursor::Default));
}
