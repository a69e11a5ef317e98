/*
 * Names a field from the layout of its parent: DescribingLabel picks the nearest suitable label
 * above it, and FieldName adds the field's place when several in one row share that label.
 * Positions are read on each call and no result is kept. TAccessiblePeer passes on the role and
 * name its control reports.
 */
#include "Accessibility.h"

#include "Controls.h"

#include <algorithm>
#include <vector>

TAccessibilityListener* AccessibilityListener = nullptr;

namespace {

bool IsField(const TControl& control) {
    return IsFieldRole(control.AccessibleRole());
}

bool Overlaps(const TControl& a, const TControl& b) {
    // Strict comparisons: columns that only touch, such as 0 to 10 and 10 to 20, do not overlap.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width;
}

// Fields that share FIELD's row and its describing label, left to right.
std::vector<const TControl*> RowSharingLabel(const TControl& field, const TControl* label) {
    std::vector<const TControl*> row;
    // The parent is not tested here: FieldName calls this only once a label was found, which needs
    // a parent.
    for (const TControl* c : field.Parent()->Controls())
        if (IsField(*c) && c->Top == field.Top && DescribingLabel(*c) == label) row.push_back(c);
    std::sort(row.begin(), row.end(),
              [](const TControl* a, const TControl* b) { return a->Left < b->Left; });
    return row;
}

} // namespace

const TControl* DescribingLabel(const TControl& field) {
    if (!IsField(field) || !field.Parent()) return nullptr;
    const TControl* best = nullptr;
    for (const TControl* c : field.Parent()->Controls()) {
        if (c->AccessibleRole() != TAccessibleRole::Label) continue;
        if (c->Top >= field.Top || c->Left > field.Left) continue;
        // The lowest label wins, then the rightmost; on a full tie the later one in Controls()
        // replaces the earlier.
        if (best && (c->Top < best->Top || (c->Top == best->Top && c->Left < best->Left))) continue;
        best = c;
    }
    if (!best) return nullptr;
    // A field nearer above, in the same column, has that label to itself.
    for (const TControl* c : field.Parent()->Controls())
        if (c != &field && IsField(*c) && c->Top > best->Top && c->Top < field.Top &&
            Overlaps(*c, field))
            return nullptr;
    return best;
}

std::string FieldName(const TControl& field) {
    const TControl* label = DescribingLabel(field);
    if (!label) return {};
    const std::vector<const TControl*> row = RowSharingLabel(field, label);
    const std::string caption = label->AccessibleName();
    if (row.size() < 2) return caption;
    // Counts from 1: the second of four fields gets the caption followed by "2 of 4".
    const auto place = std::find(row.begin(), row.end(), &field) - row.begin() + 1;
    return caption + " " + std::to_string(place) + " of " + std::to_string(row.size());
}

TAccessibleRole TAccessiblePeer::Role() const {
    return control_.AccessibleRole();
}

std::string TAccessiblePeer::Name() const {
    return control_.AccessibleName();
}
