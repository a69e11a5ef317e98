// The spin box: an edit with up and down buttons that step an integer value.
#pragma once

#include "StdCtrls.h"

class TSpinButtons;

class TSpinEdit : public TEdit {
public:
    explicit TSpinEdit(TComponent* owner);
    ~TSpinEdit() override;
    const char* ClassName() const override { return "TSpinEdit"; }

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

    bool SetProperty(const TPropertyDesc& property) override;
    void Loaded() override;
    void DoExit() override;

protected:
    void StepKey(WORD& key, TShiftState shift) override;
    void FilterTypedChar(char& ch) override;

private:
    long long CheckValue(long long value) const;
    TSpinButtons* buttons_;
};
