// Presses and releases keys given by their raw key codes through XTEST, as a
// keyboard does: the X server turns them into key symbols with the layout it
// has at that moment (xdotool's own keysym mapping would pick the key for a
// symbol itself, and remap keys, which hides what a layout does).
// Usage: raw_keys KEY... where a KEY is a key code, or codes joined by "+"
// (a chord: pressed in order, released in reverse), each in turn, 30 ms apart.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Pause() {
    const timespec pause{0, 30'000'000};
    nanosleep(&pause, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s KEYCODE...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "%s: the X server has no XTEST\n", argv[0]);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        unsigned codes[8];
        int count = 0;
        for (const char* p = argv[i]; count < 8;) {
            char* end = nullptr;
            const unsigned long code = std::strtoul(p, &end, 10);
            if (end == p || (*end && *end != '+') || code < 8 || code > 255) {
                std::fprintf(stderr, "%s: not a key code: %s\n", argv[0], argv[i]);
                return 2;
            }
            codes[count++] = static_cast<unsigned>(code);
            if (!*end) break;
            p = end + 1;
        }
        for (int k = 0; k < count; ++k) {
            XTestFakeKeyEvent(display, codes[k], True, CurrentTime);
            XSync(display, False);
            Pause();
        }
        for (int k = count - 1; k >= 0; --k) {
            XTestFakeKeyEvent(display, codes[k], False, CurrentTime);
            XSync(display, False);
            Pause();
        }
    }
    XCloseDisplay(display);
    return 0;
}
