#include "Accessibility.h"

#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <algorithm>
#include <vector>

TAccessibilityListener* AccessibilityListener = nullptr;

TAccessibleRole AccessibleRole(const TControl& control) {
    if (dynamic_cast<const TForm*>(&control)) return TAccessibleRole::Frame;
    if (dynamic_cast<const TGroupBox*>(&control)) return TAccessibleRole::Panel;
    if (dynamic_cast<const TWEBLabel*>(&control)) return TAccessibleRole::Link;
    if (dynamic_cast<const TLabel*>(&control)) return TAccessibleRole::Label;
    if (dynamic_cast<const TSpinEdit*>(&control)) return TAccessibleRole::SpinButton;
    if (dynamic_cast<const TEdit*>(&control)) return TAccessibleRole::Entry;
    return TAccessibleRole::Other;
}

namespace {

bool IsField(const TControl& control) {
    return dynamic_cast<const TEdit*>(&control) != nullptr;
}

bool Overlaps(const TControl& a, const TControl& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width;
}

// Fields that share FIELD's row and its describing label, left to right.
std::vector<const TControl*> RowSharingLabel(const TControl& field, const TLabel* label) {
    std::vector<const TControl*> row;
    for (const TControl* c : field.Parent()->Controls())
        if (IsField(*c) && c->Top == field.Top && DescribingLabel(*c) == label) row.push_back(c);
    std::sort(row.begin(), row.end(),
              [](const TControl* a, const TControl* b) { return a->Left < b->Left; });
    return row;
}

} // namespace

const TLabel* DescribingLabel(const TControl& field) {
    if (!IsField(field) || !field.Parent()) return nullptr;
    const TLabel* best = nullptr;
    for (const TControl* c : field.Parent()->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(c);
        if (!label || AccessibleRole(*label) != TAccessibleRole::Label) continue;
        if (label->Top >= field.Top || label->Left > field.Left) continue;
        if (best &&
            (label->Top < best->Top || (label->Top == best->Top && label->Left < best->Left)))
            continue;
        best = label;
    }
    if (!best) return nullptr;
    // A field nearer above, in the same column, has that label to itself.
    for (const TControl* c : field.Parent()->Controls())
        if (c != &field && IsField(*c) && c->Top > best->Top && c->Top < field.Top &&
            Overlaps(*c, field))
            return nullptr;
    return best;
}

std::string AccessibleName(const TControl& control) {
    if (const auto* form = dynamic_cast<const TForm*>(&control)) return form->Caption;
    if (const auto* box = dynamic_cast<const TGroupBox*>(&control)) return box->Caption;
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->Caption;
    const TLabel* label = DescribingLabel(control);
    if (!label) return {};
    const std::vector<const TControl*> row = RowSharingLabel(control, label);
    if (row.size() < 2) return label->Caption;
    const auto place = std::find(row.begin(), row.end(), &control) - row.begin() + 1;
    return label->Caption + " " + std::to_string(place) + " of " + std::to_string(row.size());
}
