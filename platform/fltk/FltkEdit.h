// The native single-line edit behind TEdit and TSpinEdit: an FLTK input
// whose input goes to the edit's rules, and the edit's native interface
// over it.
#pragma once

#include "FltkNative.h"
#include "StdCtrls.h"

#include <FL/Fl_Input.H>

class TEditWidget : public Fl_Input {
public:
    explicit TEditWidget(TEdit& edit);
    ~TEditWidget() override;
    int handle(int event) override;
    void draw() override;
    // A Backspace as FLTK does it, whatever the current key.
    void Backspace();
    // Where the character at BYTE is drawn in the window, as the input lays
    // out its one line (the text scrolled as it was last drawn); the byte
    // of the character drawn at the window's point X, Y, or -1.
    TRect CharacterBox(int byte);
    int OffsetAt(int x, int y);

private:
    TEdit& edit_;
};

// The edit's native interface over its input widget.
class TFltkEditPart : public TNativeEdit {
public:
    explicit TFltkEditPart(TEdit& edit);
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
    TRect CharacterBox(int byte) const override;
    int OffsetAt(int x, int y) const override;
    void Focus() override;

protected:
    // Places the input and gives it the edit's font and colours.
    void LoadInput(int x, int y, int w, int h);
    TEdit& edit_;
    TEditWidget* input_;
};
