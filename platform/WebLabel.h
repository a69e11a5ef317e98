// A hyperlink label: drawn like a label in its link colour, it hands its
// address to the desktop when the left button is released over it after a
// press on it. It takes no focus and shows no menu.
#pragma once

#include "StdCtrls.h"

#include <string>

class TWEBLabel : public TLabel {
    CONTROL_CLASS(TWEBLabel)

public:
    using TLabel::TLabel;

    std::string HTTPAddress;
    bool RunDefaultBrowser = true;
    TColor LinkColor = clBlue;
    bool HandCursor = false; // Cursor = crHandPoint

    void Loaded() override;
    void PressInterrupted() override;
    std::unique_ptr<TAccessiblePeer> CreateAccessiblePeer() override;

    // Pointer input from the native part: where the pointer is (over the
    // link or not), and the buttons.
    void MouseMove(bool inside);
    void MouseDown(int button);
    void MouseUp(int button, bool inside);
    bool PointerInside() const { return inside_; }
    // What a left click on it does, for a caller that has no pointer (a
    // screen reader): opens the address.
    void Click();
    // The pointer's own shape over the link.
    TCursor PointerCursor() const { return HandCursor ? TCursor::Hand : TCursor::Default; }

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;

private:
    TNativeLabel& NativeLabel() const { return static_cast<TNativeLabel&>(*native_); }
    void ShowCursor(bool busy);
    // Shows the busy cursor while it asks the desktop to open the address,
    // if the click ended on the link.
    void Open(bool clickedInside);
    bool pressed_ = false;
    bool inside_ = false;
};
