// Labels, group boxes and single-line edits.
#pragma once

#include "Controls.h"

#include <string>
#include <vector>

// A line of text, or a wrapped block with WordWrap. With AutoSize (the
// default) the label takes the size of its text.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const char* ClassName() const override { return "TLabel"; }
    std::string Caption;
    bool AutoSize = true;
    bool WordWrap = false;
    bool SetProperty(const TPropertyDesc& property) override;
    void Loaded() override;

protected:
    TLabel(TComponent* owner, TNativeWidget* widget);
};

// A frame with a caption, holding controls placed relative to its top-left.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    const char* ClassName() const override { return "TGroupBox"; }
    std::string Caption;
    bool SetProperty(const TPropertyDesc& property) override;
    void Loaded() override;
    TNativeContainer* Container() override;
};

class TEditWidget;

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
    int TextAreaWidth() const;
    // Selection as byte offsets into Text().
    int SelStart() const;
    int SelLength() const;

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    bool SetProperty(const TPropertyDesc& property) override;
    BindResult BindEvent(const std::string& event, const TEventHandler& handler) override;
    void Loaded() override;
    void DoEnter(TFocusReason reason) override;
    void NativeFocus() override;

    // Called by the backend for input it received. A key press comes as its
    // key-down, then (if KeyDown says so) as the character it types.
    enum class TKeyDownResult { Done, Native, Typed };
    TKeyDownResult KeyDown(WORD key, TShiftState shift);
    // A typed character, UTF-8; Backspace, Enter and Escape as codes 8, 13, 27.
    void KeyPress(const std::string& text);
    void Paste(const std::string& raw);
    void ContextMenu();
    // Raises OnChange if the text changed since it was last seen.
    void SyncChange();

    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void ClearSelection();

protected:
    TEdit(TComponent* owner, TEditWidget* input, TNativeWidget* outer);
    // The text the description gives; raises no event.
    void SetInitialText(const std::string& text);
    // The spin box steps here before OnKeyDown.
    virtual void StepKey(WORD&, TShiftState) {}
    // Refuses a typed character by setting it to 0.
    virtual void FilterTypedChar(char&) {}
    TEditWidget* input_;

private:
    bool TypedChar(char& ch);
    void InsertTyped(const std::string& text);

    // Backend: the native edit.
    void SetNativeText(const std::string& text); // no event; caret to the start
    void NativeBackspace();                      // the native edit deletes as Backspace does
    void ReplaceSelection(const std::string& text);
    bool ClipboardHasText() const;
    struct TMenuChoice {
        const char* caption;
        bool enabled;
    };
    // Shows a menu at the pointer; the index picked, or -1.
    int PopupMenu(const std::vector<TMenuChoice>& items);

    bool readOnly_ = false;
    std::string seen_;
};
