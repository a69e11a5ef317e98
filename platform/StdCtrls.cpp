// Labels and group boxes.
#include "StdCtrls.h"

const TPropertyTable& TLabel::ClassProperties() {
    static const TPropertyTable table(&TControl::ClassProperties(),
                                      {
                                          Member("Caption", &TLabel::Caption),
                                          Member("AutoSize", &TLabel::AutoSize),
                                          Member("WordWrap", &TLabel::WordWrap),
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
                                      {Member("Caption", &TGroupBox::Caption)});
    return table;
}

std::unique_ptr<TNativeControl> TGroupBox::MakeNative(TNativeControl& parent) {
    return MakeNativeGroupBox(*this, parent);
}
