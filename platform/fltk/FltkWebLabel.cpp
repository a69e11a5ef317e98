// The hyperlink label's native side: pointer tracking, clicks and cursors.
#include "FltkLook.h"
#include "WebLabel.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

namespace {

// Turns FLTK mouse events into the link's own enter, leave, press and release calls, and paints
// its background, caption and underline. The widget holds only a reference to the link, which
// keeps the pointer state that dragging and releasing consult. The link's constructor makes the
// widget, Loaded sets its colour, and SetCursor shows the pointer's shape on the enclosing window.
class TWebLabelWidget : public Fl_Widget {
public:
    explicit TWebLabelWidget(TWEBLabel& link) : Fl_Widget(0, 0, 0, 0), link_(link) {
        box(FL_NO_BOX);
    }

    int handle(int event) override {
        switch (event) {
        case FL_ENTER:
            link_.MouseEnter();
            return 1;
        case FL_LEAVE:
            link_.MouseLeave();
            return 1;
        case FL_PUSH:
            link_.MouseDown(Fl::event_button());
            return 1;
        case FL_DRAG: {
            // While the button is held, FLTK sends no enter or leave.
            const bool inside = Fl::event_inside(this) != 0;
            if (inside != link_.PointerInside()) inside ? link_.MouseEnter() : link_.MouseLeave();
            return 1;
        }
        case FL_RELEASE:
            // A release outside reports the leave first, so MouseUp comes after the link has heard
            // that the pointer is gone.
            if (!Fl::event_inside(this) && link_.PointerInside()) link_.MouseLeave();
            link_.MouseUp(Fl::event_button());
            return 1;
        default:
            return 0;
        }
    }

    void draw() override {
        // Fitting happens once, at the first draw; a later change of caption or font does not
        // repeat it here.
        if (!fitted_) {
            FitLabel(link_);
            fitted_ = true;
        }
        fl_color(FltkColor(link_.Color));
        fl_rectf(x(), y(), w(), h());
        SetDrawFont(link_.Font);
        fl_color(FltkColor(link_.Font.Color));
        fl_draw(link_.Caption.c_str(), x(), y(), w(), h(), FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE,
                nullptr, 0);
        if (link_.Font.Underline) {
            // With a height of 15 and a descent of 3 the text's baseline is at 12, and the line
            // goes at 13.
            const int baseline = y() + fl_height() - fl_descent() + 1;
            fl_line(x(), baseline, x() + static_cast<int>(fl_width(link_.Caption.c_str())) - 1,
                    baseline);
        }
    }

private:
    TWEBLabel& link_;
    bool fitted_ = false;
};

} // namespace

TWEBLabel::TWEBLabel(TComponent* owner) : TLabel(owner, MakeWidget<TWebLabelWidget>(*this)) {}

void TWEBLabel::Loaded() {
    Font.Color = LinkColor;
    TLabel::Loaded();
}

void TWEBLabel::SetCursor(bool busy) {
    Fl_Window* window = widget_->window();
    if (!window) return;
    if (busy)
        window->cursor(FL_CURSOR_WAIT);
    else
        window->cursor(inside_ && HandCursor ? FL_CURSOR_HAND : FL_CURSOR_DEFAULT);
    // Shows the new cursor at once, even if the event loop does not run for a while.
    Fl::flush();
}
