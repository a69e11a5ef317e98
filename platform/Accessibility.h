// What a screen reader is told about the controls, the same for every
// backend. Each control answers for its own kind: its role and its name
// (TControl::AccessibleRole, AccessibleName), and the peer it makes
// (TControl::CreateAccessiblePeer) for its text, value, action and focus.
// The backend's accessibility code asks the peers, and hears the layer's
// events through the listener.
#pragma once

#include "Graphics.h"

#include <memory>
#include <optional>
#include <string>

class TControl;
class TWinControl;
class TEdit;

// Meter: a level shown as a bar, read by its value.
enum class TAccessibleRole { Frame, Panel, Label, Link, SpinButton, Entry, Meter, Other };

// Whether a control of ROLE is a field: one that a label names.
inline bool IsFieldRole(TAccessibleRole role) {
    return role == TAccessibleRole::Entry || role == TAccessibleRole::SpinButton;
}

// The label that describes a field (a control of the label role): the
// nearest label above it in the same
// panel, at or left of the field's left edge, with no other field between
// them in the field's column. nullptr for a control that is not a field, or
// that has no such label.
const TControl* DescribingLabel(const TControl& field);

// A field's name, from its describing label: fields in one row under the
// same label are told apart by their place ("Ip address: 2 of 4").
std::string FieldName(const TControl& field);

// What a screen reader may ask a control beyond its role and name.
class TAccessiblePeer {
public:
    explicit TAccessiblePeer(TControl& control) : control_(control) {}
    virtual ~TAccessiblePeer() = default;
    TAccessiblePeer(const TAccessiblePeer&) = delete;
    TAccessiblePeer& operator=(const TAccessiblePeer&) = delete;

    TControl& Control() const { return control_; }
    TAccessibleRole Role() const;
    std::string Name() const;
    virtual std::string Description() const { return {}; }

    // Text: the text and, as byte offsets, the caret and the selection.
    virtual std::string Text() const { return Name(); }
    virtual int Caret() const { return 0; }
    struct TRange {
        int start = 0, end = 0;
    };
    virtual TRange Selection() const { return {}; }

    struct TStates {
        bool focusable = false, editable = false, readOnly = false, singleLine = false,
             selectableText = false;
    };
    virtual TStates States() const { return {}; }

    // Value: the current value and its bounds.
    struct TValue {
        double current = 0, minimum = 0, maximum = 0;
    };
    virtual std::optional<TValue> Value() const { return std::nullopt; }

    // The one action ("click"), as the pointer would do it; false if the
    // control has none.
    virtual bool HasAction() const { return false; }
    virtual void DoAction() {}
    // Gives the control the keyboard focus; false if it takes none.
    virtual bool GrabFocus() { return false; }

    // Where the character at byte BYTE of Text() is drawn, relative to the
    // control's left-top corner (empty if not known), and the byte at a
    // point relative likewise (-1 for none).
    virtual TRect CharacterBox(int /*byte*/) const { return {}; }
    virtual int OffsetAt(int /*x*/, int /*y*/) const { return -1; }

    // Editing, by byte offsets, under the control's own rules (an edit's
    // as for pasted text); nothing where the control is not Editable().
    virtual bool Editable() const { return false; }
    virtual void ReplaceText(int /*start*/, int /*end*/, const std::string& /*text*/) {}
    virtual void CopyText(int /*start*/, int /*end*/) {}
    virtual void CutText(int /*start*/, int /*end*/) {}
    virtual void PasteText(int /*position*/) {}

private:
    TControl& control_;
};

// What the layer tells the backend's accessibility code, while one listens
// (on Linux, only while the window is on an accessibility bus).
class TAccessibilityListener {
public:
    // The focus moved to CONTROL.
    virtual void FocusMoved(TWinControl& control) = 0;
    // The edit's text, caret or selection may have changed.
    virtual void EditChanged(TControl& edit) = 0;
    // The control's value is being set (a spin box steps, or is pulled
    // into its range), not typed: its text changes are held from
    // ValueSetting until ValueSet, which tells the new value first, as
    // toolkits tell a step. Typing is told by the text it inserts and
    // removes alone.
    virtual void ValueSetting(TControl& control) = 0;
    virtual void ValueSet(TControl& control) = 0;

protected:
    ~TAccessibilityListener() = default;
};

// Null while nothing listens: then telling costs one test.
extern TAccessibilityListener* AccessibilityListener;

inline void AccessibleFocusMoved(TWinControl& control) {
    if (AccessibilityListener) AccessibilityListener->FocusMoved(control);
}
inline void AccessibleEditChanged(TControl& edit) {
    if (AccessibilityListener) AccessibilityListener->EditChanged(edit);
}
// Tells ValueSetting, and ValueSet when it goes.
class TAccessibleValueSetting {
public:
    explicit TAccessibleValueSetting(TControl& control) : control_(control) {
        if (AccessibilityListener) AccessibilityListener->ValueSetting(control_);
    }
    ~TAccessibleValueSetting() {
        if (AccessibilityListener) AccessibilityListener->ValueSet(control_);
    }
    TAccessibleValueSetting(const TAccessibleValueSetting&) = delete;
    TAccessibleValueSetting& operator=(const TAccessibleValueSetting&) = delete;

private:
    TControl& control_;
};
