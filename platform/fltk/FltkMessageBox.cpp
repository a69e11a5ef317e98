// The modal message box of the error report.
#include "ErrorReport.h"
#include "FltkAccessible.h"
#include "FltkClipboard.h"
#include "FltkKeys.h"
#include "FltkLook.h"
#include "FltkNative.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

namespace {

// A modal box with the stop icon, the message and an OK button. Enter,
// Space and Escape dismiss it; Ctrl+C copies its text.
class TMessageBoxWindow : public Fl_Window {
public:
    // FONT is the owner's, at its density DPI; the box's own lengths follow
    // the same density.
    TMessageBoxWindow(const std::string& caption, const std::string& text,
                      const std::string& clipboard, const TFont& font, int dpi)
        : Fl_Window(0, 0, 100, 100), caption_(caption), text_(text), clipboard_(clipboard),
          font_(font), margin_(MulDivRound(12, dpi, kDesignDensity)),
          icon_(MulDivRound(32, dpi, kDesignDensity)), textLeft_(2 * margin_ + icon_), dpi_(dpi) {
        const int buttonW = MulDivRound(75, dpi, kDesignDensity);
        const int buttonH = MulDivRound(23, dpi, kDesignDensity);
        SetDrawFont(font_);
        int textW = MulDivRound(400, dpi, kDesignDensity), textH = 0;
        fl_measure(text_.c_str(), textW, textH, 0);
        textW = std::max(textW, 1);
        const int width = std::max(textLeft_ + textW + margin_,
                                   2 * margin_ + buttonW + MulDivRound(60, dpi, kDesignDensity));
        const int bodyH = std::max(textH, icon_);
        const int height = margin_ + bodyH + margin_ + buttonH + margin_;
        size(width, height);
        textTop_ = margin_ + (bodyH - textH) / 2;
        textH_ = textH;
        ok_ = new Fl_Button((width - buttonW) / 2, height - margin_ - buttonH, buttonW, buttonH,
                            "OK");
        ok_->labelfont(FltkFont(font_));
        ok_->labelsize(FltkFontSize(font_));
        ok_->visible_focus(0);
        ok_->callback([](Fl_Widget* b, void*) { b->window()->hide(); });
        end();
        copy_label(caption_.c_str());
        color(FltkColor(clBtnFace));
        set_modal();
        size_range(width, height, width, height);
    }

    int handle(int event) override {
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            const TKeyInput input = CurrentKeyInput();
            switch (MessageBoxKeyAction(input.key, input.shift)) {
            case TMessageBoxKey::Close:
                hide();
                break;
            case TMessageBoxKey::Copy:
                CopyTextToClipboard(clipboard_);
                break;
            case TMessageBoxKey::Ignore:
                break;
            }
            return 1;
        }
        if (event == FL_FOCUS) return 1;
        return Fl_Window::handle(event);
    }

    void draw() override {
        Fl_Window::draw();
        // Only the button changed: the icon and the text stand as they are
        // (drawing text again over itself would darken it).
        if (!(damage() & ~FL_DAMAGE_CHILD)) return;
        DrawStopIcon(margin_, margin_, dpi_, color());
        SetDrawFont(font_);
        fl_color(FltkColor(clWindowText));
        fl_draw(text_.c_str(), textLeft_, textTop_, w() - textLeft_ - margin_, textH_,
                FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
    }

    void RunModal(Fl_Window* owner) {
        if (owner && owner->shown()) {
            position(owner->x() + (owner->w() - w()) / 2, owner->y() + (owner->h() - h()) / 2);
        }
        show();
        if (owner && owner->shown()) XSetTransientForHint(fl_display, fl_xid(this), fl_xid(owner));
        Fl::focus(this);
        const TAccessibleAlert accessible(*this, caption_, text_, *ok_);
        while (shown())
            Fl::wait();
    }

private:
    std::string caption_, text_, clipboard_;
    TFont font_;
    // Lengths at the box's density: the margin around its parts, the icon,
    // where the text starts; and the density.
    int margin_, icon_, textLeft_, dpi_;
    Fl_Button* ok_;
    int textTop_ = 0, textH_ = 0;
};

} // namespace

void NativeMessageBox(const std::string& caption, const std::string& text,
                      const std::string& clipboard, TForm* owner) {
    // Whatever held the mouse (a spin button) lets go of it.
    Fl::pushed(nullptr);
    TMessageBoxWindow box(caption, text, clipboard, owner ? owner->Font : TFont{},
                          owner ? owner->PixelsPerInch : kDesignDensity);
    box.RunModal(owner ? static_cast<Fl_Window*>(FltkWidget(*owner)) : nullptr);
}
