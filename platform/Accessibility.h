// What a screen reader is told about the controls: their roles, their names
// and the labels that describe them, the same for every backend; and the
// two events that the backend's accessibility code hears from the layer.
#pragma once

#include <string>

class TControl;
class TWinControl;
class TEdit;
class TLabel;

enum class TAccessibleRole { Frame, Panel, Label, Link, SpinButton, Entry, Other };

TAccessibleRole AccessibleRole(const TControl& control);

// The label that describes a field: the nearest label above it in the same
// panel, with no other field between them. nullptr for a control that is
// not a field, or that has no such label.
const TLabel* DescribingLabel(const TControl& field);

// What a screen reader calls the control. A window or panel is named by its
// caption, a label or link by its text, a field by its describing label;
// fields in one row under the same label are told apart by their place
// ("Ip address: 2 of 4").
std::string AccessibleName(const TControl& control);

// What the layer tells the backend's accessibility code, while one listens
// (on Linux, only while the window is on an accessibility bus).
class TAccessibilityListener {
public:
    // The focus moved to CONTROL.
    virtual void FocusMoved(TWinControl& control) = 0;
    // The edit's text, caret or selection may have changed.
    virtual void EditChanged(TEdit& edit) = 0;

protected:
    ~TAccessibilityListener() = default;
};

// Null while nothing listens: then telling costs one test.
extern TAccessibilityListener* AccessibilityListener;

inline void AccessibleFocusMoved(TWinControl& control) {
    if (AccessibilityListener) AccessibilityListener->FocusMoved(control);
}
inline void AccessibleEditChanged(TEdit& edit) {
    if (AccessibilityListener) AccessibilityListener->EditChanged(edit);
}
