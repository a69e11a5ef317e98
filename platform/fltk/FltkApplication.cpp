// The application object's native side: the display and the message loop.
#include "FltkAccessible.h"
#include "FltkDisplay.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

namespace {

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
    Fl::visible_focus(0);
}

void NativeLoopBegins(TForm& main) {
    StartAccessibilityAfterFirstFrame(main);
}

void NativeLoopEnds() {
    StopAccessibility();
}

bool NativeProcessEvents() {
    Fl::wait();
    return true;
}
