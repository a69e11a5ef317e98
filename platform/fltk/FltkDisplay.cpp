#include "FltkDisplay.h"

#include "FltkText.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

int IoErrorHandler(Display*) {
    Fl::fatal("X I/O error");
    return 0;
}

int ErrorHandler(Display* display, XErrorEvent* error) {
    char request[128], text[128], number[32];
    std::snprintf(number, sizeof number, "XRequest.%d", error->request_code);
    XGetErrorDatabaseText(display, "", number, number, request, sizeof request);
    XGetErrorText(display, error->error_code, text, sizeof text);
    Fl::warning("%s: %s 0x%lx", request, text, error->resourceid);
    return 0;
}

// The atoms FLTK 1.3 interns one at a time when it opens the display, each
// a round trip to the server, the one Xlib interns when FLTK shows a window
// (XSetWMProperties), and those the desktop's density is read through
// (FltkDesktopDensity.cpp). Asked for here in one request, they are in
// Xlib's atom cache when FLTK asks, and it answers them without the server.
void InternToolkitAtoms(Display* display) {
    const char* names[] = {
        "WM_DELETE_WINDOW",
        "WM_PROTOCOLS",
        "_MOTIF_WM_HINTS",
        "TARGETS",
        "CLIPBOARD",
        "TIMESTAMP",
        "PRIMARY_TIMESTAMP",
        "CLIPBOARD_TIMESTAMP",
        "XdndAware",
        "XdndSelection",
        "XdndEnter",
        "XdndTypeList",
        "XdndPosition",
        "XdndLeave",
        "XdndDrop",
        "XdndStatus",
        "XdndActionCopy",
        "XdndFinished",
        "text/uri-list",
        "text/plain;charset=UTF-8",
        "text/plain;charset=utf-8",
        "text/plain",
        "TEXT",
        "COMPOUND_TEXT",
        "UTF8_STRING",
        "image/bmp",
        "image/png",
        "INCR",
        "_NET_WM_PID",
        "_NET_WM_NAME",
        "_NET_WM_ICON_NAME",
        "_NET_SUPPORTING_WM_CHECK",
        "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN",
        "_NET_WM_FULLSCREEN_MONITORS",
        "_NET_WORKAREA",
        "_NET_WM_ICON",
        "_NET_ACTIVE_WINDOW",
        "WM_LOCALE_NAME",
        "_XSETTINGS_SETTINGS",
        "MANAGER",
        nullptr, // the screen's settings selection
    };
    constexpr int count = static_cast<int>(sizeof names / sizeof names[0]);
    const std::string settings = "_XSETTINGS_S" + std::to_string(DefaultScreen(display));
    names[count - 1] = settings.c_str();
    Atom atoms[count];
    XInternAtoms(display, const_cast<char**>(names), count, False, atoms);
}

// What the start does beside the GUI thread, from the moment the program's
// locale is set until just before the first drawing:
//  - fontconfig's start (reading the configuration, the system's, the
//    desktop's and the user's, and the caches of the installed fonts) runs
//    on a thread of its own while the display is opened and the window is
//    built and mapped. The thread calls fontconfig only, in a copy of the
//    program's locale (the GUI thread changes the global one meanwhile);
//    the GUI thread calls nothing of fontconfig until the thread is joined.
//  - XCOMPOSEFILE names an empty compose table (/dev/null), which Xlib's
//    own input method reads in place of the locale's when FLTK opens it.
//    The environment is not changed while the thread may read it: the
//    setting comes before the thread starts, and whatever the user had set
//    is back once it is joined, for an input method opened later.
// It ends when the fonts are first looked up (AwaitFontconfig), and at the
// latest before the first drawing: FLTK runs its checks before it draws, at
// the top of every Fl::wait, and the first one joins the thread.
class TStart {
    // The thread's niceness: below the GUI thread, not so far that a busy
    // machine would keep it from its few milliseconds of work.
    static constexpr int kNiceness = 5;

public:
    TStart() = default;
    TStart(const TStart&) = delete;
    TStart& operator=(const TStart&) = delete;
    ~TStart() { Finish(); }

    void Begin() {
        if (const char* file = std::getenv("XCOMPOSEFILE")) composeFile_ = file;
        setenv("XCOMPOSEFILE", "/dev/null", 1);
        begun_ = true;
        Fl::add_check(BeforeDrawing, this);
        const locale_t locale = duplocale(LC_GLOBAL_LOCALE);
        try {
            fontconfig_ = std::thread([locale] {
                // Where the two threads want one processor, the GUI thread,
                // whose work the window waits for first, comes first.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
                if (locale) uselocale(locale);
                FcInit();
                if (locale) {
                    uselocale(LC_GLOBAL_LOCALE);
                    freelocale(locale);
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: fontconfig starts at the first drawing,
            // on the GUI thread, as it would without this.
            if (locale) freelocale(locale);
        }
    }

    void Finish() {
        if (!begun_) return;
        begun_ = false;
        if (fontconfig_.joinable()) fontconfig_.join();
        if (composeFile_)
            setenv("XCOMPOSEFILE", composeFile_->c_str(), 1);
        else
            unsetenv("XCOMPOSEFILE");
    }

private:
    static void BeforeDrawing(void* start) {
        Fl::remove_check(BeforeDrawing, start);
        auto* self = static_cast<TStart*>(start);
        if (!self->begun_) return;
        // What is queued for the server (the window's map) goes first, so
        // that the server maps the window while fontconfig finishes.
        XFlush(fl_display);
        self->Finish();
    }

    bool begun_ = false;
    std::thread fontconfig_;
    std::optional<std::string> composeFile_;
};

TStart start;

} // namespace

void OpenDisplay() {
    if (fl_display) return;
    setlocale(LC_CTYPE, "");
    start.Begin();
    XSetIOErrorHandler(IoErrorHandler);
    XSetErrorHandler(ErrorHandler);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
    InternToolkitAtoms(display);
    // FLTK opens its input method here: in the C locale, the local method
    // ("@im=none"), and no compose table (see TStart).
    const std::string locale = setlocale(LC_CTYPE, nullptr);
    setlocale(LC_CTYPE, "C");
    XSetLocaleModifiers("@im=none");
    fl_open_display(display);
    setlocale(LC_CTYPE, locale.c_str());
    XSetLocaleModifiers("");
    InstallTextDriver();
}

void AwaitFontconfig() {
    start.Finish();
}
