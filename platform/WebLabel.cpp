#include "WebLabel.h"

bool TWEBLabel::SetProperty(const TPropertyDesc& p) {
    if (p.name == "HTTPAddress")
        HTTPAddress = PropertyText(p);
    else if (p.name == "RunDefaultBrowser")
        RunDefaultBrowser = PropertyBool(p);
    else if (p.name == "UsePopup")
        UsePopup = PropertyBool(p);
    else if (p.name == "UseColorChange")
        UseColorChange = PropertyBool(p);
    else if (p.name == "UseCursorChange")
        UseCursorChange = PropertyBool(p);
    else if (p.name == "LinkColor")
        LinkColor = PropertyColor(p);
    else if (p.name == "Cursor") {
        if (p.value.kind != TPropertyValue::Kind::Ident ||
            (p.value.text != "crHandPoint" && p.value.text != "crDefault"))
            throw EDescriptionError(p.line, "'Cursor' needs crHandPoint or crDefault");
        HandCursor = p.value.text == "crHandPoint";
    } else
        return TLabel::SetProperty(p);
    return true;
}

void TWEBLabel::MouseEnter() {
    inside_ = true;
    SetCursor(false);
}

void TWEBLabel::MouseLeave() {
    inside_ = false;
    SetCursor(false);
}

void TWEBLabel::MouseDown(int button) {
    if (button != 1) return;
    pressed_ = true;
    // A press on the link means the pointer is over it.
    if (!inside_) MouseEnter();
}

void TWEBLabel::MouseUp(int button) {
    if (button != 1 || !pressed_) return;
    pressed_ = false;
    Open(inside_);
}

void TWEBLabel::Click() {
    Open(true);
}

void TWEBLabel::Open(bool clickedInside) {
    SetCursor(true);
    if (clickedInside && RunDefaultBrowser && !HTTPAddress.empty()) OpenAddress(HTTPAddress);
    SetCursor(false);
}
