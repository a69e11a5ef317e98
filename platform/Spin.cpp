// The spin box's value rules: stepping, the pull into range on exit, and the
// characters it lets be typed.
#include "Spin.h"

#include "EditText.h"
#include "Forms.h"
#include "IntText.h"

#include <algorithm>

int TSpinEdit::Value() const {
    try {
        return StrToInt(Text());
    } catch (const EConvertError&) {
        return MinValue;
    }
}

long long TSpinEdit::CheckValue(long long value) const {
    if (MaxValue == MinValue) return value;
    if (value < MinValue) return MinValue;
    if (value > MaxValue) return MaxValue;
    return value;
}

void TSpinEdit::SetValue(long long value) {
    const TAccessibleValueSetting setting(*this);
    SetText(IntToStr(CheckValue(value)));
}

void TSpinEdit::Step(int direction) {
    if (ReadOnly()) return;
    SetValue(static_cast<long long>(Value()) + static_cast<long long>(direction) * Increment);
}

void TSpinEdit::ButtonStep(int direction) {
    if (TForm* form = Form()) form->FocusControl(this, TFocusReason::Code);
    Step(direction);
}

void TSpinEdit::StepKey(WORD& key, TShiftState) {
    if (key == vkUp)
        Step(+1);
    else if (key == vkDown)
        Step(-1);
}

void TSpinEdit::FilterTypedChar(char& ch) {
    const bool valid = (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' ||
                       (static_cast<unsigned char>(ch) < 32 && ch != vkReturn);
    if (!valid) ch = 0;
}

std::vector<TSpinEdit*> TSpinEdit::OctetRow() const {
    std::vector<TSpinEdit*> row;
    if (!IsOctetBox() || !Parent()) return row;
    for (TControl* control : Parent()->Controls()) {
        TSpinEdit* spin = ControlAs<TSpinEdit>(control);
        if (spin && spin->Top == Top && spin->IsOctetBox()) row.push_back(spin);
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const TSpinEdit* a, const TSpinEdit* b) { return a->Left < b->Left; });
    return row;
}

// A dotted quad pasted into a box of a row of four octet boxes: its first
// group goes into the row's first box, whichever box it was pasted into.
// Any other text, or a group longer than its box's MaxLength, is pasted
// into the box alone.
bool TSpinEdit::PasteAcross(const std::string& text) {
    const std::optional<std::array<std::string, 4>> groups = DottedQuadGroups(text);
    if (!groups) return false;
    const std::vector<TSpinEdit*> row = OctetRow();
    if (row.size() != groups->size()) return false;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i]->MaxLength > 0 &&
            (*groups)[i].size() > static_cast<std::size_t>(row[i]->MaxLength))
            return false;
    ChangeTogether(std::vector<TEdit*>(row.begin(), row.end()),
                   std::vector<std::string>(groups->begin(), groups->end()));
    return true;
}

void TSpinEdit::DoExit() {
    if (CheckValue(Value()) != Value()) SetValue(Value());
}

std::unique_ptr<TNativeControl> TSpinEdit::MakeNative(TNativeControl& parent) {
    return MakeNativeSpin(*this, parent);
}

namespace {

class TSpinPeer : public TEditPeer {
public:
    explicit TSpinPeer(TSpinEdit& spin) : TEditPeer(spin), spin_(spin) {}
    std::optional<TValue> Value() const override {
        return TValue{static_cast<double>(spin_.Value()), static_cast<double>(spin_.MinValue),
                      static_cast<double>(spin_.MaxValue)};
    }

private:
    TSpinEdit& spin_;
};

} // namespace

std::unique_ptr<TAccessiblePeer> TSpinEdit::CreateAccessiblePeer() {
    return std::make_unique<TSpinPeer>(*this);
}

const TControlClass& TSpinEdit::Class() {
    static const TControlClass cls(
        "TSpinEdit", &TEdit::Class(), MakeControl<TSpinEdit>,
        {
            Member<&TSpinEdit::MinValue>("MinValue"),
            Member<&TSpinEdit::MaxValue>("MaxValue"),
            Member<&TSpinEdit::Increment>("Increment"),
            // The description sets the initial text; no change event yet.
            Custom<[](TSpinEdit& spin, const TPropertyDesc& p) {
                spin.SetInitialText(IntToStr(spin.CheckValue(PropertyInt(p))));
            }>("Value"),
        },
        {}, TControlKind{.role = TAccessibleRole::SpinButton, .buttonsWidth = 15});
    return cls;
}

REGISTER_CONTROL_CLASS(TSpinEdit);
