// Labels and group boxes.
#include "StdCtrls.h"

const TControlClass& TLabel::Class() {
    static const TControlClass cls("TLabel", &TControl::Class(), MakeControl<TLabel>,
                                   {
                                       Member<&TLabel::Caption>("Caption"),
                                       Member<&TLabel::AutoSize>("AutoSize"),
                                       Member<&TLabel::WordWrap>("WordWrap"),
                                   });
    return cls;
}

REGISTER_CONTROL_CLASS(TLabel);

bool TLabel::TextMeasured(int width, int height) {
    if (!FitsText()) return false;
    Width = width;
    Height = height;
    return true;
}

std::unique_ptr<TNativeControl> TLabel::MakeNative(TNativeControl& parent) {
    return MakeNativeLabel(*this, parent);
}

const TControlClass& TGroupBox::Class() {
    static const TControlClass cls("TGroupBox", &TWinControl::Class(), MakeControl<TGroupBox>,
                                   {Member<&TGroupBox::Caption>("Caption")});
    return cls;
}

REGISTER_CONTROL_CLASS(TGroupBox);

std::unique_ptr<TNativeControl> TGroupBox::MakeNative(TNativeControl& parent) {
    return MakeNativeGroupBox(*this, parent);
}
