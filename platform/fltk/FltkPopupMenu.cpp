/*
 * Runs a list of choices as a modal popup window and returns the index picked, or -1. The
 * constructor measures the captions and fixes the top of each entry; drawing and hit testing both
 * read those tops, so they agree. Run shows the window, grabs the input and waits in a nested
 * event loop, while handle turns keys and pointer events into a highlight or a close. Closing only
 * records the result, which ends that loop.
 */
#include "FltkPopupMenu.h"

#include "Controls.h"
#include "FltkAccessible.h"
#include "FltkLook.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {

class TPopupMenuWindow : public Fl_Menu_Window {
public:
    TPopupMenuWindow(const std::vector<TMenuChoice>& choices, TControl& owner)
        : Fl_Menu_Window(0, 0, 1, 1), choices_(choices), owner_(owner), font_(FltkFont(owner.Font)),
          size_(FltkFontSize(owner.Font)), border_(owner.LineWidth()), padX_(owner.Scaled(20)),
          padY_(owner.Scaled(3)), gap_(owner.Scaled(7)) {
        // A new FLTK group makes itself the current one; ending it keeps widgets created later out
        // of the menu.
        end();
        clear_border();
        set_modal();
        // The measuring below uses the current drawing font, so it is set first.
        fl_font(font_, size_);
        itemHeight_ = fl_height() + 2 * padY_;
        int width = 0, height = 2 * border_;
        for (const TMenuChoice& c : choices_) {
            // With border 1, gap 7 and entries 20 high, the first two tops are 2 and 22; a
            // separator before the third puts it at 49, and the window is 71 high. A separator
            // before the first entry is ignored.
            tops_.push_back(height + (c.separatorBefore && tops_.size() > 0 ? gap_ : 0));
            height = tops_.back() + itemHeight_;
            width = std::max(width, static_cast<int>(fl_width(c.caption.c_str()) + 0.5));
        }
        size(width + 2 * padX_ + 2 * border_, height + 2 * border_);
    }

    int Run(int x, int y) {
        // Within the screen's work area where it fits.
        int sx = 0, sy = 0, sw = 0, sh = 0;
        Fl::screen_work_area(sx, sy, sw, sh, x, y);
        // The left and top limits are applied last, so a menu larger than the work area keeps its
        // top-left corner in view. In an area 1920 wide from 0, a menu 200 wide asked for at 1800
        // moves to 1720.
        position(std::max(sx, std::min(x, sx + sw - w())),
                 std::max(sy, std::min(y, sy + sh - h())));
        show();
        TAccessibleMenu accessible(*this, choices_, owner_);
        accessible_ = &accessible;
        // The grab sends presses outside the menu here too, which lets handle close on them.
        Fl::grab(this);
        // If the window is hidden some other way, the loop also ends, and the result is still -1.
        while (!done_ && shown())
            Fl::wait();
        Fl::grab(nullptr);
        // The accessible object is local to this call, so the pointer to it is dropped before it
        // goes.
        accessible_ = nullptr;
        hide();
        return picked_;
    }

    int handle(int event) override {
        switch (event) {
        case FL_KEYBOARD:
            Key(Fl::event_key());
            return 1;
        case FL_SHORTCUT:
        case FL_KEYUP:
            return 1;
        case FL_MOVE:
        case FL_DRAG:
            // Over a gap or a disabled entry the last highlight stays.
            if (const int at = EntryAt(); at >= 0 && choices_[at].enabled) {
                overEntry_ = true;
                Highlight(at);
            }
            return 1;
        case FL_PUSH:
            if (!Fl::event_inside(0, 0, w(), h())) {
                Close(-1);
                return 1;
            }
            pressed_ = true;
            if (const int at = EntryAt(); at >= 0 && choices_[at].enabled) Highlight(at);
            return 1;
        case FL_RELEASE:
            // The release of the press that opened the menu picks nothing,
            // unless the pointer went to an entry first.
            if (const int at = EntryAt();
                at >= 0 && choices_[at].enabled && (pressed_ || overEntry_))
                Close(at);
            return 1;
        default:
            return Fl_Menu_Window::handle(event);
        }
    }

    void draw() override {
        fl_draw_box(FltkRaisedBox(border_), 0, 0, w(), h(), FltkColor(clBtnFace));
        fl_font(font_, size_);
        for (std::size_t n = 0; n < choices_.size(); ++n) {
            const int top = tops_[n];
            if (choices_[n].separatorBefore && n > 0) {
                fl_color(FltkColor(clBtnShadow));
                // The line runs about midway in the gap above the entry: for top 49, gap 7 and
                // border 1 it is at 46.
                fl_rectf(border_ + padY_, top - gap_ / 2 - border_ / 2, w() - 2 * (border_ + padY_),
                         std::max(1, border_));
            }
            const bool lit = static_cast<int>(n) == highlighted_;
            if (lit) {
                fl_color(FltkColor(clHighlight));
                fl_rectf(border_ * 2, top, w() - 4 * border_, itemHeight_);
            }
            fl_color(!choices_[n].enabled ? FltkColor(clGray)
                     : lit                ? FltkColor(clHighlightText)
                                          : FltkColor(clWindowText));
            // fl_draw takes the baseline, so the descent is taken off the line's height.
            fl_draw(choices_[n].caption.c_str(), border_ * 2 + padX_,
                    top + padY_ + fl_height() - fl_descent());
        }
    }

private:
    // Separator gaps and the frame above and below the entries belong to no entry and give -1.
    int EntryAt() const {
        const int px = Fl::event_x(), py = Fl::event_y();
        if (px < 0 || px >= w()) return -1;
        for (std::size_t n = 0; n < tops_.size(); ++n)
            if (py >= tops_[n] && py < tops_[n] + itemHeight_) return static_cast<int>(n);
        return -1;
    }

    // The next entry that can be picked from FROM, STEP by STEP, around
    // the ends; -1 if none can.
    int Next(int from, int step) const {
        const int n = static_cast<int>(choices_.size());
        for (int k = 1; k <= n; ++k) {
            // Adding n again keeps the remainder from being negative: with 4 entries, going up
            // from 0 gives 3. The last k returns to the starting entry, so a lone enabled one
            // finds itself.
            const int at = ((from + step * k) % n + n) % n;
            if (choices_[static_cast<std::size_t>(at)].enabled) return at;
        }
        return -1;
    }

    void Key(int key) {
        const int n = static_cast<int>(choices_.size());
        switch (key) {
        case FL_Down:
            Highlight(Next(highlighted_ < 0 ? -1 : highlighted_, 1));
            break;
        case FL_Up:
            Highlight(Next(highlighted_ < 0 ? n : highlighted_, -1));
            break;
        case FL_Home:
            Highlight(Next(-1, 1));
            break;
        case FL_End:
            Highlight(Next(n, -1));
            break;
        case FL_Enter:
        case FL_KP_Enter:
        case ' ':
            // With nothing highlighted this is -1, the same as Escape.
            Close(highlighted_);
            break;
        case FL_Escape:
            Close(-1);
            break;
        default:
            break;
        }
    }

    void Highlight(int at) {
        // Next's -1 leaves the highlight alone, and staying on one entry neither redraws nor
        // notifies again.
        if (at < 0 || at == highlighted_) return;
        highlighted_ = at;
        redraw();
        if (accessible_) accessible_->Highlighted(at);
    }

    void Close(int picked) {
        picked_ = picked;
        done_ = true;
    }

    // Held by reference, so the caller's list must outlive the menu.
    const std::vector<TMenuChoice>& choices_;
    TControl& owner_;
    Fl_Font font_;
    Fl_Fontsize size_;
    int border_, padX_, padY_, gap_, itemHeight_ = 0;
    std::vector<int> tops_;
    int highlighted_ = -1, picked_ = -1;
    bool done_ = false, pressed_ = false, overEntry_ = false;
    TAccessibleMenu* accessible_ = nullptr;
};

} // namespace

int RunPopupMenu(const std::vector<TMenuChoice>& choices, int x, int y, TControl& owner) {
    TPopupMenuWindow menu(choices, owner);
    return menu.Run(x, y);
}
