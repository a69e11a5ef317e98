// The properties of labels and group boxes.
#include "StdCtrls.h"

bool TLabel::SetProperty(const TPropertyDesc& p) {
    if (p.name == "Caption")
        Caption = PropertyText(p);
    else if (p.name == "AutoSize")
        AutoSize = PropertyBool(p);
    else if (p.name == "WordWrap")
        WordWrap = PropertyBool(p);
    else
        return TControl::SetProperty(p);
    return true;
}

bool TGroupBox::SetProperty(const TPropertyDesc& p) {
    if (p.name == "Caption")
        Caption = PropertyText(p);
    else
        return TWinControl::SetProperty(p);
    return true;
}
