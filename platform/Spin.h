// The spin box: an edit with up and down buttons that step an integer value.
#pragma once

#include "StdCtrls.h"

class TSpinEdit : public TEdit {
    CONTROL_CLASS(TSpinEdit)

public:
    using TEdit::TEdit;

    // The buttons' width, at the box's right edge: its kind's, at the
    // form's density.
    int ButtonWidth() { return Scaled(Descriptor().Kind().buttonsWidth); }
    // Where the edit and the pair of buttons go, relative to the box's
    // left-top corner: the buttons at its right edge, the edit beside them.
    TRect EditRect() { return {0, 0, Width - ButtonWidth(), Height}; }
    TRect ButtonsRect() { return {Width - ButtonWidth(), 0, ButtonWidth(), Height}; }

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

    // Whether the box holds an octet of an address: its range is 0 ... 255
    // and it may be edited.
    bool IsOctetBox() const { return MinValue == 0 && MaxValue == 255 && !ReadOnly(); }
    // The octet boxes on this one's line (the spin boxes of its parent with
    // its top) left to right, this one among them; empty if it is no octet
    // box. A dotted quad pasted into a row of four goes across it.
    std::vector<TSpinEdit*> OctetRow() const;

    void DoExit() override;
    std::unique_ptr<TAccessiblePeer> CreateAccessiblePeer() override;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    void StepKey(WORD& key, TShiftState shift) override;
    void FilterTypedChar(char& ch) override;
    bool PasteAcross(const std::string& text) override;

private:
    long long CheckValue(long long value) const;
};
