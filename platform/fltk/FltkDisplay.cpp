#include "FltkDisplay.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <clocale>
#include <cstdio>
#include <string>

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

} // namespace

void OpenDisplay() {
    if (fl_display) return;
    setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    XSetIOErrorHandler(IoErrorHandler);
    XSetErrorHandler(ErrorHandler);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
    // FLTK opens its input method here. In the C locale and with the local
    // method ("@im=none") that has no compose table to read.
    const std::string locale = setlocale(LC_CTYPE, nullptr);
    setlocale(LC_CTYPE, "C");
    XSetLocaleModifiers("@im=none");
    fl_open_display(display);
    setlocale(LC_CTYPE, locale.c_str());
    XSetLocaleModifiers("");
}
