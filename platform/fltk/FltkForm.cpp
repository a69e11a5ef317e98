// The form's native window.
#include "FltkAccessible.h"
#include "FltkDesktopDensity.h"
#include "FltkKeys.h"
#include "FltkLook.h"
#include "FltkNative.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/x.H>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Asks the window manager for the frame's buttons and functions.
void SetFrameFunctions(Fl_Window& window, TForm::TFrameButtons frame) {
    const bool maximize = frame.maximize, minimize = frame.minimize, sizeable = frame.resizable;
    // Xlib reads a property of format 32 as an array of longs, even where a long has 64 bits, so
    // each field is of that size. inputMode and status stay zero, as flags announces only the
    // other two.
    struct {
        unsigned long flags, functions, decorations;
        long inputMode;
        unsigned long status;
    } hints{};
    constexpr unsigned long kFunctions = 1, kDecorations = 2, kResize = 2, kMove = 4, kMinimize = 8,
                            kMaximize = 16, kClose = 32, kBorder = 2, kResizeHandle = 4, kTitle = 8,
                            kMenu = 16, kMinimizeButton = 32, kMaximizeButton = 64, kNone = 0;
    hints.flags = kFunctions | kDecorations;
    // A frame with only the minimize button gives 4 | 32 | 8 = 44 here and 2 | 8 | 16 | 32 = 58
    // for the decorations; the two masks number their bits differently.
    hints.functions = kMove | kClose | (minimize ? kMinimize : kNone) |
                      (maximize ? kMaximize : kNone) | (sizeable ? kResize : kNone);
    hints.decorations = kBorder | kTitle | kMenu | (minimize ? kMinimizeButton : kNone) |
                        (maximize ? kMaximizeButton : kNone) | (sizeable ? kResizeHandle : kNone);
    const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    // The 5 counts longs, not bytes, and must follow any change to the struct's fields.
    XChangeProperty(fl_display, fl_xid(&window), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

// FLTK asks the window manager for static gravity, which places the client
// area at the window's position and the frame above and left of it. The
// position is the frame's, as a GTK window's is, and as Left and Top are
// the outer frame's corner on Windows: FLTK's hints, with the gravity that
// places the frame's corner there. With no window manager nothing places a
// frame, and the client area stays at the position.
void PlaceByFrame(Fl_Window& window) {
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    if (XGetWMNormalHints(fl_display, fl_xid(&window), hints, &supplied)) {
        hints->flags |= PWinGravity;
        hints->win_gravity = NorthWestGravity;
        XSetWMNormalHints(fl_display, fl_xid(&window), hints);
    }
    XFree(hints);
}

class TFormWindow;
// The windows that follow the desktop's density.
std::vector<TFormWindow*> shownWindows;
void DesktopDensityChanged(int dpi);

class TFormWindow final : public Fl_Double_Window, public TNativeForm, public TFltkNative {
public:
    explicit TFormWindow(TForm& form) : Fl_Double_Window(0, 0, 100, 100), form_(form) {
        // The constructor of an FLTK group makes it the current one; without this, widgets created
        // later would become its children by themselves.
        end();
        resizable(nullptr);
        // Closing the window ends the form; Escape does not close it.
        callback([](Fl_Widget* w, void*) {
            if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
            w->hide();
        });
    }

    Fl_Widget* Widget() override { return this; }
    Fl_Group* Group() override { return this; }

    int handle(int event) override {
        switch (event) {
        case FL_FOCUS:
            if (form_.WindowActivated()) return 1;
            break;
        case FL_KEYBOARD: {
            // FLTK offers a key to the focused widget and then to its parents, so it arrives here
            // when none of them took it. The form gets the key and the shift state, not the typed
            // text.
            const TKeyInput input = CurrentKeyInput();
            form_.KeyWithoutFocus(input.key, input.shift);
            return 1;
        }
        // Taken before the base class sees it, so the group does not offer the shortcut to its
        // children.
        case FL_SHORTCUT:
            return 1;
        default:
            break;
        }
        return Fl_Double_Window::handle(event);
    }

    void draw() override {
        Fl_Double_Window::draw();
        FormWindowDrawn(form_);
        // The window manager gets the icon's sizes once the first frame is
        // drawn: decoding them and sending the large property would hold up
        // that frame by a tenth, for what the task bar shows.
        if (!iconsGiven_) {
            iconsGiven_ = true;
            // The flag is already set, so a window that fails this test at its first frame is not
            // asked again.
            if (Application->IconData() && &form_ == Application->MainForm())
                Fl::add_timeout(0.0, GiveIcons, this);
        }
    }

    void Loaded() override {
        copy_label(form_.Caption.c_str());
        iconlabel(Application->Title.c_str());
        xclass("nimbrel");
        // A shown window, laid out again at another density, keeps its
        // place and takes the new size. FLTK writes its own hints again as
        // it resizes, which a window manager would take as a change of
        // gravity and move the frame for (openbox does): the server is held
        // until they are ours again.
        const bool shownNow = shown();
        if (shownNow) {
            XGrabServer(fl_display);
            size(form_.ClientWidth, form_.ClientHeight);
        } else {
            resize(form_.Left, form_.Top, form_.ClientWidth, form_.ClientHeight);
        }
        color(FltkColor(form_.Color));
        if (!form_.FrameButtons().resizable)
            size_range(form_.ClientWidth, form_.ClientHeight, form_.ClientWidth,
                       form_.ClientHeight);
        if (shownNow) {
            PlaceByFrame(*this);
            XUngrabServer(fl_display);
            XFlush(fl_display);
        }
    }

    void Show() override {
        // The window manager reads the hints as it hears of the map, which
        // FLTK asks for with its own: the server is held until they are
        // ours, so that it reads no other.
        XGrabServer(fl_display);
        show();
        PlaceByFrame(*this);
        SetFrameFunctions(*this, form_.FrameButtons());
        XUngrabServer(fl_display);
        XFlush(fl_display);
        if (std::find(shownWindows.begin(), shownWindows.end(), this) == shownWindows.end())
            shownWindows.push_back(this);
        FollowDesktopDensity(DesktopDensityChanged);
    }

    // The desktop's density changed while the window is shown: the form is
    // laid out at it, the window takes its new size, and all is drawn anew.
    void TakeDensity(int dpi) {
        if (!shown() || !form_.ChangeDensity(dpi)) return;
        Loaded();
        redraw();
    }

    ~TFormWindow() override {
        Fl::remove_timeout(GiveIcons, this);
        std::erase(shownWindows, this);
        if (shownWindows.empty()) FollowDesktopDensity(nullptr);
    }
    static void GiveIcons(void* window) { static_cast<TFormWindow*>(window)->SetIcons(); }

    // The application's icon: PNG files one after another, each a size of
    // it, all given to the window manager (_NET_WM_ICON).
    void SetIcons() {
        const unsigned char* data = Application->IconData();
        const std::size_t size = Application->IconSize();
        std::vector<std::unique_ptr<Fl_PNG_Image>> images;
        // Each file starts where the one before it ended. Bytes that are not a whole PNG file end
        // the walk, and the images found so far are still used; a file that fails to decode has no
        // width and is only skipped.
        for (std::size_t start = 0, end; start < size; start = end) {
            end = PngEnd(data, size, start);
            if (end == 0) break;
            auto image = std::make_unique<Fl_PNG_Image>(nullptr, data + start,
                                                        static_cast<int>(end - start));
            if (image->w() > 0) images.push_back(std::move(image));
        }
        std::vector<const Fl_RGB_Image*> icons;
        for (const auto& image : images)
            icons.push_back(image.get());
        // FLTK copies the images, so they need to live only until this call returns.
        if (!icons.empty()) this->icons(icons.data(), static_cast<int>(icons.size()));
    }

    // Where the PNG file that starts at START in DATA ends: after its IEND
    // chunk; 0 where there is no whole PNG file.
    static std::size_t PngEnd(const unsigned char* data, std::size_t size, std::size_t start) {
        static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (size - start < 8 || std::memcmp(data + start, signature, 8) != 0) return 0;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum: 12 bytes
        // besides the data.
        for (std::size_t at = start + 8; size - at >= 12;) {
            // The length is big-endian: bytes 0, 0, 1, 44 give 300, and the next chunk starts 312
            // bytes on.
            const std::size_t length = (std::size_t{data[at]} << 24) |
                                       (std::size_t{data[at + 1]} << 16) |
                                       (std::size_t{data[at + 2]} << 8) | data[at + 3];
            // Subtracting from what is left, at least 12 here, cannot wrap around as adding to the
            // position could.
            if (length > size - at - 12) return 0;
            const bool last = std::memcmp(data + at + 4, "IEND", 4) == 0;
            at += 12 + length;
            if (last) return at;
        }
        return 0;
    }

    // What the desktop sets for its programs (FltkDesktopDensity.h).
    int ScreenDensity() const override { return DesktopDensity(); }

    void Hide() override { hide(); }
    bool Visible() const override { return const_cast<TFormWindow*>(this)->shown() != 0; }

private:
    TForm& form_;
    bool iconsGiven_ = false;
};

void DesktopDensityChanged(int dpi) {
    const std::vector<TFormWindow*> windows = shownWindows;
    for (TFormWindow* window : windows)
        window->TakeDensity(dpi);
}

} // namespace

std::unique_ptr<TNativeForm> MakeNativeForm(TForm& form) {
    return std::unique_ptr<TNativeForm>(MakeWidget<TFormWindow>(form));
}
