// The start-up benchmark's floor: a window of the converter's size made with
// core X calls only, as bare as a window that shows something can be. It
// maps, and on its first exposure fills a rectangle and draws a line of text
// in the server's default font. No toolkit, no fontconfig, no Xft.
#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const unsigned long white = WhitePixel(display, screen), black = BlackPixel(display, screen);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 360, 239, 361,
                                              202, 0, black, white);
    XStoreName(display, window, " Baseline");
    Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &close, 1);
    XSelectInput(display, window, ExposureMask);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XMapWindow(display, window);
    static const char kText[] = "Ip address: 192.168.1.1";
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage) break;
        if (event.type != Expose || event.xexpose.count != 0) continue;
        XSetForeground(display, gc, black);
        XDrawRectangle(display, window, gc, 8, 8, 200, 90);
        XDrawString(display, window, gc, 16, 30, kText, sizeof kText - 1);
        XFlush(display);
    }
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
