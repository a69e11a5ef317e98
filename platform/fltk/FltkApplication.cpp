// The application object's native side: the display and the message loop.
#include "FltkAccessible.h"
#include "FltkClipboard.h"
#include "FltkDeadKeys.h"
#include "FltkDisplay.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

namespace {

// FLTK 1.3 reads its options (visible focus, arrow focus, text drag and
// drop, tooltips) the first time any of them is asked for, which its own
// inputs and buttons do on a click or a key, and Fl::visible_focus(0) at
// once: it reads them from the system's and the user's preference files and
// then writes both files back (~/.fltk/fltk.org/fltk.prefs and, as root,
// /etc/fltk/fltk.org/fltk.prefs). This program stores nothing, and its keys
// and clicks must not change with those files: its options are set here and
// marked as read, so that FLTK never opens them. They are FLTK's defaults,
// but for the dotted focus box, which the window does not draw.
//
// The store is private to Fl; an explicit instantiation may name private
// members (access is not checked there), and the friend it defines is the
// way in. It is FLTK 1.3's: platform/CMakeLists.txt refuses another version.
template <unsigned char* Read, unsigned char (*Options)[Fl::OPTION_LAST]> struct TFltkOptionStore {
    friend void SetFltkOptions() {
        (*Options)[Fl::OPTION_ARROW_FOCUS] = 0;
        (*Options)[Fl::OPTION_VISIBLE_FOCUS] = 0;
        (*Options)[Fl::OPTION_DND_TEXT] = 1;
        (*Options)[Fl::OPTION_SHOW_TOOLTIPS] = 1;
        (*Options)[Fl::OPTION_FNFC_USES_GTK] = 1;
        *Read = 1;
    }
};
template struct TFltkOptionStore<&Fl::options_read_, &Fl::options_>;
void SetFltkOptions();

void FatalError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fputs("nimbrel: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::exit(1);
}

} // namespace

void NativeInitialize() {
    Fl::fatal = FatalError;
    OpenDisplay();
    // Programs started from here (the link opener) do not inherit the display.
    fcntl(ConnectionNumber(fl_display), F_SETFD, FD_CLOEXEC);
    SetFltkOptions();
    HoldBackDeadKeys();
}

void NativeLoopBegins(TForm& main) {
    StartAccessibilityAfterFirstFrame(main);
}

void NativeLoopEnds() {
    StopAccessibility();
    // The window is gone; what was copied from it stays with the desktop.
    HandClipboardToManager();
}

bool NativeProcessEvents() {
    Fl::wait();
    return true;
}
