// Labels, group boxes and single-line edits.
#pragma once

#include "Controls.h"

#include <optional>
#include <string>
#include <vector>

// A line of text, or a wrapped block with WordWrap. With AutoSize (the
// default) a line takes the size of its text.
class TLabel : public TControl {
public:
    using TControl::TControl;
    const char* ClassName() const override { return "TLabel"; }
    std::string Caption;
    bool AutoSize = true;
    bool WordWrap = false;
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& Properties() const override { return ClassProperties(); }

    // Whether the label takes the size of its text.
    bool FitsText() const { return AutoSize && !WordWrap; }
    // The native part measured the caption: a label that fits its text takes
    // that size. True if it did.
    bool TextMeasured(int width, int height);

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
};

// A frame with a caption, holding controls placed relative to its top-left.
class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    const char* ClassName() const override { return "TGroupBox"; }
    std::string Caption;
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& Properties() const override { return ClassProperties(); }
    bool HoldsControls() const override { return true; }

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    const char* ClassName() const override { return "TEdit"; }

    std::string Text() const;
    // Sets the text; raises OnChange when it differs.
    void SetText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The most characters that typing and pasting may bring; 0 for no limit.
    int MaxLength = 0;

    void SelectAll();
    std::string SelText() const;
    // How wide a text may be, in pixels, to show whole without scrolling.
    int TextAreaWidth() const { return NativeEdit().TextAreaWidth(); }
    // Selection as byte offsets into Text().
    int SelStart() const;
    int SelLength() const;

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    static const TPropertyTable& ClassProperties();
    const TPropertyTable& Properties() const override { return ClassProperties(); }
    BindResult BindEvent(const std::string& event, const TEventHandler& handler) override;
    void DoEnter(TFocusReason reason) override;

    // Input from the native part. A key press comes as its key-down, then
    // (if KeyDown says so) as the character it types.
    enum class TKeyDownResult { Done, Native, Typed };
    TKeyDownResult KeyDown(WORD key, TShiftState shift);
    // A typed character, UTF-8; Backspace, Enter and Escape as codes 8, 13,
    // 27. Other control codes type nothing.
    void CharTyped(const std::string& text);
    // A key press whose typed text comes with it: KeyDown, then CharTyped
    // (Backspace, Enter and Escape type their codes whatever the text).
    // The native part does its own moving and deleting for Native.
    TKeyDownResult KeyStroke(WORD key, TShiftState shift, const std::string& text);
    void Paste(const std::string& raw);
    // A mouse button went down in the edit: it takes the focus.
    void MousePressed();
    void ContextMenu();
    // Raises OnChange if the text changed since it was last seen.
    void SyncChange();

    // Single-level undo, as the system's single-line edit has it: undoes
    // the last edit (a run of typing counts as one); undoing again redoes
    // it. Setting the text by code forgets it. What it would bring back is
    // held to MaxLength and the key filter; refused, it does nothing.
    bool CanUndo() const;
    void Undo();

    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void ClearSelection();

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    TNativeEdit& NativeEdit() const { return static_cast<TNativeEdit&>(*native_); }
    // The text the description gives; raises no event.
    void SetInitialText(const std::string& text);
    // The spin box steps here before OnKeyDown.
    virtual void StepKey(WORD&, TShiftState) {}
    // Refuses a typed character by setting it to 0.
    virtual void FilterTypedChar(char&) {}

private:
    void KeyPress(const std::string& text);
    bool TypedChar(char& ch);
    void InsertTyped(const std::string& text);
    void ReplaceSelection(const std::string& text);

    bool PassesKeyFilter(const std::string& text);

    bool readOnly_ = false;
    std::string seen_;
    // The text before the last edit, for Undo.
    std::optional<std::string> undo_;
    // A change being made by code (SetText): it clears the undo.
    bool byCode_ = false;
    // The run of typing that goes on while the caret stays where it typed.
    bool typing_ = false, runOpen_ = false;
    std::string runText_;
    int runCaret_ = 0;
};
