// The spin box: an edit with up and down buttons that step an integer value.
#pragma once

#include "StdCtrls.h"

class TSpinEdit : public TEdit {
public:
    using TEdit::TEdit;
    const char* ClassName() const override { return "TSpinEdit"; }

    // The buttons' width, at the box's right edge: 15 pixels at 96 per
    // inch, at the form's density.
    int ButtonWidth() { return Scaled(15); }

    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
    // The text as an integer; text that is not one counts as MinValue.
    int Value() const;
    // Sets the text to the value pulled into MinValue ... MaxValue.
    void SetValue(long long value);
    // Steps by Increment: +1 up, -1 down; what the buttons and arrow keys do.
    void Step(int direction);
    // A press (or the repeat) of a button: focuses the box, then steps.
    void ButtonStep(int direction);

    static const TPropertyTable& ClassProperties();
    const TPropertyTable& Properties() const override { return ClassProperties(); }
    void DoExit() override;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    void StepKey(WORD& key, TShiftState shift) override;
    void FilterTypedChar(char& ch) override;

private:
    long long CheckValue(long long value) const;
};
