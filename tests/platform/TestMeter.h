// A control kind of the tests' own, added as platform/README.md says, for
// the tests to prove that a kind needs no more than its five places: a
// level from 0 to Maximum shown as a bar (Native.h's TNativeMeter, made by
// each backend's MakeNativeMeter), named by its caption, that a screen
// reader reads as a level with its value.
#pragma once

#include "Controls.h"

#include <memory>
#include <string>

class TTestMeter : public TControl {
    CONTROL_CLASS(TTestMeter)

public:
    using TControl::TControl;
    int Position = 0;
    int Maximum = 10;
    int Thickness = 2; // a length
    std::string Caption;
    // Raised when the position reaches Maximum.
    TNotifyEvent OnFull;

    // Sets the position, pulled into 0 ... Maximum, and shows it.
    void SetPosition(int position);
    void Loaded() override;
    std::string AccessibleName() const override { return Caption; }
    std::unique_ptr<TAccessiblePeer> CreateAccessiblePeer() override;

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;

private:
    TNativeMeter& NativeMeter() const { return static_cast<TNativeMeter&>(*native_); }
};
