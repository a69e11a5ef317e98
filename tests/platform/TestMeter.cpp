/*
 * Keeps a meter's level in plain fields and passes it on to the native bar. SetPosition and Loaded
 * both push Position and Maximum through NativeMeter(), which dereferences native_, so the native
 * part must exist by then.
 */
#include "TestMeter.h"

#include <algorithm>

const TControlClass& TTestMeter::Class() {
    static const TControlClass cls("TTestMeter", &TControl::Class(), MakeControl<TTestMeter>,
                                   {
                                       Member<&TTestMeter::Position>("Position"),
                                       Member<&TTestMeter::Maximum>("Maximum"),
                                       Length<&TTestMeter::Thickness>("Thickness"),
                                       Member<&TTestMeter::Caption>("Caption"),
                                   },
                                   {Event<&TTestMeter::OnFull>("OnFull")},
                                   TControlKind{.role = TAccessibleRole::Meter});
    return cls;
}

REGISTER_CONTROL_CLASS(TTestMeter);

void TTestMeter::SetPosition(int position) {
    // The inner max keeps clamp's upper bound from falling below 0, which would be undefined. With
    // Maximum 10, 12 becomes 10; a second 12 then returns below without raising OnFull again.
    position = std::clamp(position, 0, std::max(Maximum, 0));
    if (position == Position) return;
    Position = position;
    NativeMeter().SetPosition(Position, Maximum);
    if (Position == Maximum) Fire(OnFull, this);
}

void TTestMeter::Loaded() {
    TControl::Loaded();
    // Shows the fields as they stand, neither clamped nor raising OnFull.
    NativeMeter().SetPosition(Position, Maximum);
}

namespace {

// A meter: its position and its range, as a value.
class TMeterPeer : public TAccessiblePeer {
public:
    explicit TMeterPeer(TTestMeter& meter) : TAccessiblePeer(meter), meter_(meter) {}
    std::optional<TValue> Value() const override {
        return TValue{static_cast<double>(meter_.Position), 0, static_cast<double>(meter_.Maximum)};
    }

private:
    // Read afresh at each Value() call, so the meter must outlive its peer.
    TTestMeter& meter_;
};

} // namespace

std::unique_ptr<TAccessiblePeer> TTestMeter::CreateAccessiblePeer() {
    return std::make_unique<TMeterPeer>(*this);
}

std::unique_ptr<TNativeControl> TTestMeter::MakeNative(TNativeControl& parent) {
    return MakeNativeMeter(*this, parent);
}
