// The native single-line edit behind TEdit and TSpinEdit: a subclassed EDIT
// window whose keys, characters, pastes and menu go through the edit's rules.
#pragma once

#include "StdCtrls.h"
#include "Win32Native.h"

class TWin32EditPart : public TNativeEdit, public TWin32Native {
public:
    TWin32EditPart(TEdit& edit, TNativeControl& parent);
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    TSelection Selection() const override;
    int Caret() const override;
    void Select(int start, int end) override;
    void ReplaceSelection(const std::string& text) override;
    void Backspace() override;
    void CopyToClipboard(const std::string& text) override;
    void RequestPaste() override;
    bool ClipboardHasText() const override;
    int PopupMenu(const std::vector<TMenuChoice>& choices, bool byKeyboard) override;
    int TextAreaWidth() const override;
    void Focus() override;
    void Loaded() override;
    // EN_CHANGE: the text changed.
    bool Command(WORD code, LRESULT& result) override;
    TEdit& Edit() const { return edit_; }

protected:
    TEdit& edit_;
};
