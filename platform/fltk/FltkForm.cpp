// The form's native window.
#include "FltkLook.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/x.H>

class TFormWindow : public Fl_Double_Window {
public:
    explicit TFormWindow(TForm& form) : Fl_Double_Window(0, 0, 100, 100), form_(form) {
        end();
        resizable(nullptr);
        // Closing the window ends the form; Escape does not close it.
        callback([](Fl_Widget* w, void*) {
            if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
            w->hide();
        });
    }

    int handle(int event) override {
        switch (event) {
        case FL_FOCUS:
            // Coming back from another window: the control that had the focus
            // gets it again.
            if (form_.ActiveControl()) {
                form_.RestoreFocus();
                return 1;
            }
            break;
        case FL_KEYBOARD:
            // No control has the focus yet.
            if (Fl::event_key() == FL_Tab) {
                form_.SelectNext(nullptr, Fl::event_shift() == 0);
                return 1;
            }
            return 1;
        case FL_SHORTCUT:
            return 1;
        default:
            break;
        }
        return Fl_Double_Window::handle(event);
    }

private:
    TForm& form_;
};

namespace {

// Asks the window manager for a frame without a maximise button.
void SetFrameFunctions(Fl_Window& window, bool maximize, bool minimize, bool sizeable) {
    struct {
        unsigned long flags, functions, decorations;
        long inputMode;
        unsigned long status;
    } hints{};
    constexpr unsigned long kFunctions = 1, kDecorations = 2, kResize = 2, kMove = 4, kMinimize = 8,
                            kMaximize = 16, kClose = 32, kBorder = 2, kResizeHandle = 4, kTitle = 8,
                            kMenu = 16, kMinimizeButton = 32, kMaximizeButton = 64, kNone = 0;
    hints.flags = kFunctions | kDecorations;
    hints.functions = kMove | kClose | (minimize ? kMinimize : kNone) |
                      (maximize ? kMaximize : kNone) | (sizeable ? kResize : kNone);
    hints.decorations = kBorder | kTitle | kMenu | (minimize ? kMinimizeButton : kNone) |
                        (maximize ? kMaximizeButton : kNone) | (sizeable ? kResizeHandle : kNone);
    const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, fl_xid(&window), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), window_(MakeWidget<TFormWindow>(*this)) {
    widget_ = window_;
}

TForm::~TForm() {
    Application->FormDestroyed(this);
    active_ = nullptr;
    window_->hide();
    // The controls go first, while the window that holds their widgets exists.
    while (!Components().empty())
        delete Components().back();
}

void TForm::Loaded() {
    window_->copy_label(Caption.c_str());
    window_->iconlabel(Application->Title.c_str());
    window_->xclass("nimbrel");
    window_->resize(Left, Top, ClientWidth, ClientHeight);
    window_->color(FltkColor(Color));
    if (!Sizeable) window_->size_range(ClientWidth, ClientHeight, ClientWidth, ClientHeight);
}

TNativeContainer* TForm::Container() {
    return window_;
}

void TForm::Show() {
    if (Application->icon_ && this == Application->MainForm()) {
        Fl_PNG_Image icon(nullptr, Application->icon_, static_cast<int>(Application->iconSize_));
        if (icon.w() > 0) window_->icon(&icon);
    }
    window_->show();
    SetFrameFunctions(*window_, MaximizeButton && Sizeable, MinimizeButton, Sizeable);
    if (!active_)
        if (TWinControl* first = FindNextControl(nullptr, true))
            FocusControl(first, TFocusReason::Code);
}

bool TForm::Visible() const {
    return window_->shown() != 0;
}
