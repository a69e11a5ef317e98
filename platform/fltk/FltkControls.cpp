// Native widgets of labels, links and group boxes.
#include "FltkLook.h"
#include "FltkNative.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

void AddToParent(Fl_Widget* widget, TNativeControl& parent) {
    if (Fl_Group* group = dynamic_cast<TFltkNative&>(parent).Group()) group->add(widget);
}

Fl_Widget* FltkWidget(const TControl& control) {
    auto* native = dynamic_cast<TFltkNative*>(control.Native());
    return native ? native->Widget() : nullptr;
}

namespace {

// Draws text literally: an "@" is a character, not the start of a symbol.
void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align) {
    fl_draw(text.c_str(), x, y, w, h, align, nullptr, 0);
}

// A rectangle's outline, LINE pixels thick, inside X, Y, W, H.
void DrawFrame(int x, int y, int w, int h, int line, Fl_Color color) {
    fl_color(color);
    fl_rectf(x, y, w, line);
    fl_rectf(x, y + h - line, w, line);
    fl_rectf(x, y, line, h);
    fl_rectf(x + w - line, y, line, h);
}

class TLabelWidget : public Fl_Widget, public TNativeLabel, public TFltkNative {
public:
    TLabelWidget(TLabel& label, TNativeControl& parent) : Fl_Widget(0, 0, 0, 0), label_(label) {
        box(FL_NO_BOX);
        AddToParent(this, parent);
    }
    ~TLabelWidget() override {
        if (parent()) parent()->remove(this);
    }
    Fl_Widget* Widget() override { return this; }
    // Placed, and measured in its font: a label that fits its text takes its
    // size here, before the window is shown, so that the parent is laid out
    // before anything is drawn.
    void Loaded() override {
        SetDrawFont(label_.DrawFont());
        int w = 0, h = 0;
        fl_measure(label_.Caption.c_str(), w, h, 0);
        label_.TextMeasured(w, h);
        resize(label_.FormLeft(), label_.FormTop(), label_.Width, label_.Height);
    }

    void draw() override {
        const TFont font = label_.DrawFont();
        // Wrapping measures the lines: the font is set after it.
        const std::vector<std::string> lines =
            label_.WordWrap ? label_.WrappedLines() : std::vector<std::string>{};
        SetDrawFont(font);
        // Its own background, so that it can be drawn alone.
        fl_color(FltkColor(label_.Color));
        fl_rectf(x(), y(), w(), h());
        fl_color(FltkColor(label_.Font.Color));
        const Fl_Align align = FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE;
        if (label_.WordWrap) {
            // The lines the rules break it into, one below the other.
            int top = y();
            for (const std::string& line : lines) {
                DrawText(line, x(), top, w(), fl_height(), align);
                top += fl_height();
            }
            return;
        }
        DrawText(label_.Caption, x(), y(), w(), h(), align);
        // FLTK's fonts carry no underline: a line under the one line of text,
        // as long as the text and as thick as the density's lines.
        if (label_.Font.Underline) {
            const int baseline = y() + fl_height() - fl_descent() + 1;
            const int thickness = label_.LineWidth();
            fl_rectf(x(), baseline, TextWidth(font, label_.Caption),
                     std::min(thickness, y() + h() - baseline));
        }
    }

private:
    TLabel& label_;
};

// A link: a label that tracks the pointer and its clicks.
class TLinkWidget : public TLabelWidget {
public:
    TLinkWidget(TWEBLabel& link, TNativeControl& parent)
        : TLabelWidget(link, parent), link_(link) {}

    int handle(int event) override {
        switch (event) {
        case FL_ENTER:
            link_.MouseMove(true);
            return 1;
        case FL_LEAVE:
            link_.MouseMove(false);
            return 1;
        case FL_PUSH:
            link_.MouseDown(Fl::event_button());
            return 1;
        case FL_DRAG:
            // While the button is held, FLTK sends no enter or leave.
            link_.MouseMove(Fl::event_inside(this) != 0);
            return 1;
        case FL_RELEASE:
            link_.MouseUp(Fl::event_button(), Fl::event_inside(this) != 0);
            return 1;
        default:
            return 0;
        }
    }

    void SetCursor(TCursor cursor) override {
        Fl_Window* shown = window();
        if (!shown) return;
        shown->cursor(cursor == TCursor::Wait   ? FL_CURSOR_WAIT
                      : cursor == TCursor::Hand ? FL_CURSOR_HAND
                                                : FL_CURSOR_DEFAULT);
        Fl::flush();
    }

private:
    TWEBLabel& link_;
};

class TGroupBoxWidget : public Fl_Group, public TNativeControl, public TFltkNative {
public:
    TGroupBoxWidget(TGroupBox& box, TNativeControl& parent) : Fl_Group(0, 0, 0, 0), box_(box) {
        end();
        resizable(nullptr);
        AddToParent(this, parent);
    }
    ~TGroupBoxWidget() override {
        if (parent()) parent()->remove(this);
    }
    Fl_Widget* Widget() override { return this; }
    Fl_Group* Group() override { return this; }
    void Loaded() override {
        resize(box_.FormLeft(), box_.FormTop(), box_.Width, box_.Height);
        color(FltkColor(box_.Color));
    }

    // As FLTK's own groups do: the panel and every control on it when the
    // whole box is damaged; otherwise only the controls that changed, each
    // of which draws its own background.
    void draw() override {
        if (damage() & ~FL_DAMAGE_CHILD) DrawPanel();
        draw_children();
    }

private:
    void DrawPanel() {
        fl_color(FltkColor(box_.Color));
        fl_rectf(x(), y(), w(), h());
        SetDrawFont(box_.Font);
        const int textHeight = fl_height();
        const int top = y() + textHeight / 2;
        // An etched frame: a shadow line with a highlight beside it, each as
        // thick as the density's lines.
        const int line = box_.LineWidth();
        const int frameH = h() - (top - y());
        DrawFrame(x() + line, top + line, w() - line, frameH - line, line,
                  FltkColor(clBtnHighlight));
        DrawFrame(x(), top, w() - line, frameH - line, line, FltkColor(clBtnShadow));
        const int captionWidth = static_cast<int>(fl_width(box_.Caption.c_str()));
        const int captionLeft = x() + box_.Scaled(8);
        fl_color(FltkColor(box_.Color));
        fl_rectf(captionLeft, y(), captionWidth, textHeight);
        fl_color(FltkColor(box_.Font.Color));
        DrawText(box_.Caption, captionLeft, y(), captionWidth, textHeight,
                 FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }

    TGroupBox& box_;
};

} // namespace

std::unique_ptr<TNativeLabel> MakeNativeLabel(TLabel& label, TNativeControl& parent) {
    return std::unique_ptr<TNativeLabel>(MakeWidget<TLabelWidget>(label, parent));
}

std::unique_ptr<TNativeLabel> MakeNativeLink(TWEBLabel& link, TNativeControl& parent) {
    return std::unique_ptr<TNativeLabel>(MakeWidget<TLinkWidget>(link, parent));
}

std::unique_ptr<TNativeControl> MakeNativeGroupBox(TGroupBox& box, TNativeControl& parent) {
    return std::unique_ptr<TNativeControl>(MakeWidget<TGroupBoxWidget>(box, parent));
}
