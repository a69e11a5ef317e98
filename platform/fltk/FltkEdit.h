// The native single-line edit behind TEdit and TSpinEdit.
#pragma once

#include "StdCtrls.h"

#include <FL/Fl_Input.H>

class TEditWidget : public Fl_Input {
public:
    explicit TEditWidget(TEdit& edit);
    int handle(int event) override;
    void draw() override;
    // FLTK's own handling of the current key (moving, selecting, deleting).
    void DefaultKey() { Fl_Input::handle(FL_KEYBOARD); }
    // A Backspace as FLTK does it, whatever the current key.
    void Backspace();

private:
    TEdit& edit_;
};
