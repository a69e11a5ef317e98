// Labels and group boxes.
#include "StdCtrls.h"

const TPropertyTable& TLabel::ClassProperties() {
    static const TPropertyTable table(&TControl::ClassProperties(),
                                      {
                                          Member<&TLabel::Caption>("Caption"),
                                          Member<&TLabel::AutoSize>("AutoSize"),
                                          Member<&TLabel::WordWrap>("WordWrap"),
                                      });
    return table;
}

bool TLabel::TextMeasured(int width, int height) {
    if (!FitsText()) return false;
    Width = width;
    Height = height;
    return true;
}

std::unique_ptr<TNativeControl> TLabel::MakeNative(TNativeControl& parent) {
    return MakeNativeLabel(*this, parent);
}

const TPropertyTable& TGroupBox::ClassProperties() {
    static const TPropertyTable table(&TWinControl::ClassProperties(),
                                      {Member<&TGroupBox::Caption>("Caption")});
    return table;
}

std::unique_ptr<TNativeControl> TGroupBox::MakeNative(TNativeControl& parent) {
    return MakeNativeGroupBox(*this, parent);
}
