// The native widget of a meter: FLTK's progress bar.
#include "FltkLook.h"
#include "FltkNative.h"

#include <FL/Fl_Progress.H>

namespace {

class TMeterWidget : public Fl_Progress, public TNativeMeter, public TFltkNative {
public:
    TMeterWidget(TControl& meter, TNativeControl& parent) : Fl_Progress(0, 0, 0, 0), meter_(meter) {
        box(FL_DOWN_BOX);
        minimum(0);
        AddToParent(this, parent);
    }
    // The unique_ptr owns this widget, but an FLTK group deletes any child it still holds, so the
    // widget leaves the group first.
    ~TMeterWidget() override {
        if (parent()) parent()->remove(this);
    }
    Fl_Widget* Widget() override { return this; }
    void Loaded() override {
        color(FltkColor(meter_.Color));
        selection_color(FL_BLUE);
        // FLTK places a child relative to its window, not its group, hence the form's coordinates.
        resize(meter_.FormLeft(), meter_.FormTop(), meter_.Width, meter_.Height);
    }
    // The minimum stays 0, so 3 of 12 fills a quarter.
    void SetPosition(int at, int most) override {
        maximum(static_cast<float>(most));
        value(static_cast<float>(at));
    }

private:
    TControl& meter_;
};

} // namespace

std::unique_ptr<TNativeMeter> MakeNativeMeter(TControl& meter, TNativeControl& parent) {
    return std::make_unique<TMeterWidget>(meter, parent);
}
