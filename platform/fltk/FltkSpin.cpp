// The spin box's native parts: the edit and the up and down buttons at its
// right edge, which step while held.
#include "FltkEdit.h"
#include "FltkLook.h"
#include "Spin.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

namespace {

class TSpinButtons : public Fl_Widget {
public:
    explicit TSpinButtons(TSpinEdit& spin) : Fl_Widget(0, 0, 0, 0), spin_(spin) {}

    int handle(int event) override {
        switch (event) {
        case FL_PUSH:
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            direction_ = Fl::event_y() < y() + h() / 2 ? +1 : -1;
            redraw();
            Fl::add_timeout(0.4, Repeat, this);
            spin_.ButtonStep(direction_);
            return 1;
        case FL_RELEASE:
        case FL_HIDE:
            Stop();
            return 1;
        default:
            return Fl_Widget::handle(event);
        }
    }

    void draw() override {
        const int half = h() / 2, line = spin_.LineWidth();
        const Fl_Boxtype raised = FltkRaisedBox(line), sunken = FltkSunkenBox(line);
        fl_draw_box(direction_ > 0 ? sunken : raised, x(), y(), w(), half, FltkColor(clBtnFace));
        fl_draw_box(direction_ < 0 ? sunken : raised, x(), y() + half, w(), h() - half,
                    FltkColor(clBtnFace));
        fl_color(active_r() ? FL_BLACK : FL_INACTIVE_COLOR);
        // Arrows 7 pixels wide and 4 high at 96 pixels per inch.
        const int cx = x() + w() / 2;
        const int dx = spin_.Scaled(3), above = spin_.Scaled(1), below = spin_.Scaled(2);
        const int upY = y() + half / 2;
        fl_polygon(cx - dx, upY + below, cx + dx, upY + below, cx, upY - above);
        const int downY = y() + half + (h() - half) / 2;
        fl_polygon(cx - dx, downY - above, cx + dx, downY - above, cx, downY + below);
    }

    ~TSpinButtons() override { Fl::remove_timeout(Repeat, this); }

    // The press ends: raised at once, drawn so before anything else is
    // (a box about to open), and no longer the widget that has the mouse.
    void EndPress() {
        if (Fl::pushed() == this) Fl::pushed(nullptr);
        if (direction_ == 0) return;
        Stop();
        Fl::flush();
    }

private:
    // Steps again while the button is held; stops once it is let go, or
    // once something else (an error box) took the mouse.
    static void Repeat(void* data) {
        auto* self = static_cast<TSpinButtons*>(data);
        if (Fl::pushed() != self || self->direction_ == 0) return self->Stop();
        self->spin_.ButtonStep(self->direction_);
        if (self->direction_ != 0) Fl::repeat_timeout(0.05, Repeat, data);
    }

    void Stop() {
        Fl::remove_timeout(Repeat, this);
        direction_ = 0;
        redraw();
    }

    TSpinEdit& spin_;
    int direction_ = 0;
};

// The box is a group of the edit and the buttons; the group deletes both.
class TFltkSpin final : public TFltkEditPart, public TFltkNative {
public:
    TFltkSpin(TSpinEdit& spin, TNativeControl& parent)
        : TFltkEditPart(spin), spin_(spin), group_(MakeWidget<Fl_Group>(0, 0, 0, 0)),
          buttons_(MakeWidget<TSpinButtons>(spin)) {
        group_->end();
        group_->resizable(nullptr);
        group_->box(FL_NO_BOX);
        group_->add(input_);
        group_->add(buttons_);
        AddToParent(group_, parent);
    }
    ~TFltkSpin() override {
        if (group_->parent()) group_->parent()->remove(group_);
        delete group_;
    }
    Fl_Widget* Widget() override { return group_; }
    void EndPress() override { buttons_->EndPress(); }

    void Loaded() override {
        const int x = spin_.FormLeft(), y = spin_.FormTop();
        group_->resize(x, y, spin_.Width, spin_.Height);
        group_->color(FltkColor(spin_.Color));
        const TRect edit = spin_.EditRect(), buttons = spin_.ButtonsRect();
        LoadInput(x + edit.left, y + edit.top, edit.width, edit.height);
        buttons_->resize(x + buttons.left, y + buttons.top, buttons.width, buttons.height);
    }

private:
    TSpinEdit& spin_;
    Fl_Group* group_;
    TSpinButtons* buttons_;
};

} // namespace

std::unique_ptr<TNativeEdit> MakeNativeSpin(TSpinEdit& spin, TNativeControl& parent) {
    return std::make_unique<TFltkSpin>(spin, parent);
}
