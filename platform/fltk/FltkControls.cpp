// Native widgets of the controls, labels and group boxes.
#include "FltkLook.h"
#include "StdCtrls.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>

void TControl::DestroyNative() {
    if (widget_->parent()) widget_->parent()->remove(widget_);
    delete widget_;
}

void TControl::AttachNative() {
    if (Fl_Group* container = parent_->Container()) container->add(widget_);
}

void TControl::Loaded() {
    widget_->resize(FormLeft(), FormTop(), Width, Height);
    widget_->color(FltkColor(Color));
}

void TWinControl::NativeFocus() {
    if (widget_) widget_->take_focus();
}

namespace {

// Draws text literally: an "@" is a character, not the start of a symbol.
void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align) {
    fl_draw(text.c_str(), x, y, w, h, align, nullptr, 0);
}

class TLabelWidget : public Fl_Widget {
public:
    explicit TLabelWidget(TLabel& label) : Fl_Widget(0, 0, 0, 0), label_(label) { box(FL_NO_BOX); }
    void draw() override {
        if (!fitted_) {
            FitLabel(label_);
            fitted_ = true;
        }
        // Its own background, so that it can be drawn alone.
        fl_color(FltkColor(label_.Color));
        fl_rectf(x(), y(), w(), h());
        SetDrawFont(label_.Font);
        fl_color(FltkColor(label_.Font.Color));
        Fl_Align align = FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE;
        if (label_.WordWrap) align |= FL_ALIGN_WRAP;
        DrawText(label_.Caption, x(), y(), w(), h(), align);
        if (label_.Font.Underline && !label_.WordWrap) {
            const int baseline = y() + fl_height() - fl_descent() + 1;
            fl_line(x(), baseline, x() + static_cast<int>(fl_width(label_.Caption.c_str())) - 1,
                    baseline);
        }
    }

private:
    TLabel& label_;
    bool fitted_ = false;
};

class TGroupBoxWidget : public Fl_Group {
public:
    explicit TGroupBoxWidget(TGroupBox& box) : Fl_Group(0, 0, 0, 0), box_(box) {
        end();
        resizable(nullptr);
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
        // An etched frame: a shadow line with a highlight beside it.
        fl_color(FltkColor(clBtnHighlight));
        fl_rect(x() + 1, top + 1, w() - 1, h() - (top - y()) - 1);
        fl_color(FltkColor(clBtnShadow));
        fl_rect(x(), top, w() - 1, h() - (top - y()) - 1);
        const int captionWidth = static_cast<int>(fl_width(box_.Caption.c_str()));
        fl_color(FltkColor(box_.Color));
        fl_rectf(x() + 8, y(), captionWidth, textHeight);
        fl_color(FltkColor(box_.Font.Color));
        DrawText(box_.Caption, x() + 8, y(), captionWidth, textHeight,
                 FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }

    TGroupBox& box_;
};

} // namespace

TLabel::TLabel(TComponent* owner) : TLabel(owner, nullptr) {}

TLabel::TLabel(TComponent* owner, TNativeWidget* widget) : TControl(owner) {
    widget_ = widget ? widget : MakeWidget<TLabelWidget>(*this);
}

void TLabel::Loaded() {
    widget_->resize(FormLeft(), FormTop(), Width, Height);
}

void FitLabel(TLabel& label) {
    if (!label.AutoSize || label.WordWrap) return;
    SetDrawFont(label.Font);
    int w = 0, h = 0;
    fl_measure(label.Caption.c_str(), w, h, 0);
    label.Width = w;
    label.Height = h;
    label.Widget()->size(w, h);
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    widget_ = MakeWidget<TGroupBoxWidget>(*this);
}

void TGroupBox::Loaded() {
    TControl::Loaded();
}

TNativeContainer* TGroupBox::Container() {
    return static_cast<Fl_Group*>(widget_);
}
