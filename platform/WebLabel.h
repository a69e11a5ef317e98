// A hyperlink label: drawn like a label in its link colour, it hands its
// address to the desktop when the left button is released over it after a
// press on it. It takes no focus and shows no menu.
#pragma once

#include "StdCtrls.h"

#include <string>

class TWEBLabel : public TLabel {
public:
    explicit TWEBLabel(TComponent* owner);
    const char* ClassName() const override { return "TWEBLabel"; }

    std::string HTTPAddress;
    bool RunDefaultBrowser = true;
    bool UsePopup = false;
    bool UseColorChange = false;
    bool UseCursorChange = false;
    TColor LinkColor = clBlue;
    bool HandCursor = false; // Cursor = crHandPoint

    bool SetProperty(const TPropertyDesc& property) override;
    void Loaded() override;

    // Called by the backend.
    void MouseEnter();
    void MouseLeave();
    void MouseDown(int button);
    void MouseUp(int button);
    bool PointerInside() const { return inside_; }
    // What a left click on it does, for a caller that has no pointer (a
    // screen reader): opens the address.
    void Click();

private:
    void SetCursor(bool busy);
    // Shows the busy cursor while it asks the desktop to open the address,
    // if the click ended on the link.
    void Open(bool clickedInside);
    bool pressed_ = false;
    bool inside_ = false;
};

// Asks the desktop to open ADDRESS (a web page, or a new mail for a
// "mailto:" address). Returns false if the request could not be made.
bool OpenAddress(const std::string& address);
