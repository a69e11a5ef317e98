// What a window shows, read straight from the X server, for the end-to-end
// tests' drawing checks. Screenshots are binary PPM files (P6), which any
// image viewer opens.
//
//   window_pixels still WINDOW FILE QUIET-SECONDS [UNLIKE [WxH+X+Y]]
//       Waits until the window has shown the same pixels for QUIET-SECONDS
//       (and, with UNLIKE, a screenshot, until it shows other pixels than
//       that first, within the rectangle if given), at most 20 s, and
//       writes them to FILE.
//   window_pixels repaint WINDOW BEFORE AFTER
//       Covers the window with a colour that BEFORE (a screenshot of it)
//       does not have and uncovers it, so that all of it is exposed and must
//       be drawn anew, as a window manager's full refresh does; then waits
//       (at most 10 s) until the window shows BEFORE again. Prints how many
//       pixels differ from BEFORE, 0 once they agree, and writes what the
//       window showed last to AFTER.
//   window_pixels differ A B [WxH+X+Y]
//       Prints how many pixels of two screenshots differ, within the
//       rectangle if given.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // 3 bytes a pixel, row after row

    bool operator==(const Shot&) const = default;
};

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(20);

[[noreturn]] void Die(const std::string& message) {
    std::cerr << "window_pixels: " << message << '\n';
    std::exit(2);
}

// The bit a channel's mask starts at, and how many bits it has.
void MaskShape(unsigned long mask, int& shift, int& bits) {
    shift = 0;
    bits = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

std::uint8_t Channel(unsigned long pixel, int shift, int bits) {
    if (bits == 0) return 0;
    const unsigned long value = (pixel >> shift) & ((1UL << bits) - 1);
    return static_cast<std::uint8_t>(value * 255 / ((1UL << bits) - 1));
}

Shot Grab(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) Die("no such window");
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) Die("the window's pixels cannot be read (is it on the screen?)");
    int redShift, redBits, greenShift, greenBits, blueShift, blueBits;
    MaskShape(image->red_mask, redShift, redBits);
    MaskShape(image->green_mask, greenShift, greenBits);
    MaskShape(image->blue_mask, blueShift, blueBits);
    Shot shot{attributes.width, attributes.height, {}};
    shot.rgb.reserve(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) *
                     3);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            shot.rgb.push_back(Channel(pixel, redShift, redBits));
            shot.rgb.push_back(Channel(pixel, greenShift, greenBits));
            shot.rgb.push_back(Channel(pixel, blueShift, blueBits));
        }
    }
    XDestroyImage(image);
    return shot;
}

void Write(const Shot& shot, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << shot.width << ' ' << shot.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(shot.rgb.data()),
              static_cast<std::streamsize>(shot.rgb.size()));
    if (!out) Die("cannot write " + path);
}

// Reads a P6 file as Write writes it.
Shot Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Shot shot;
    in >> magic >> shot.width >> shot.height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || shot.width <= 0 || shot.height <= 0)
        Die("not a screenshot: " + path);
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) *
                    3);
    in.read(reinterpret_cast<char*>(shot.rgb.data()),
            static_cast<std::streamsize>(shot.rgb.size()));
    if (!in) Die("a screenshot is cut short: " + path);
    return shot;
}

struct Rectangle {
    int x, y, width, height;
};

// Pixels that differ between two screenshots, within the rectangle; those
// outside either screenshot count as differing when the other has them.
long Differ(const Shot& a, const Shot& b, const Rectangle& area) {
    long count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const bool inA = x < a.width && y < a.height;
            const bool inB = x < b.width && y < b.height;
            if (!inA && !inB) continue;
            if (inA != inB) {
                ++count;
                continue;
            }
            const auto at = [x, y](const Shot& shot) {
                return shot.rgb.data() +
                       (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                        static_cast<std::size_t>(x)) *
                           3;
            };
            const std::uint8_t* p = at(a);
            const std::uint8_t* q = at(b);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++count;
        }
    }
    return count;
}

Rectangle Whole(const Shot& a, const Shot& b) {
    return {0, 0, std::max(a.width, b.width), std::max(a.height, b.height)};
}

std::optional<Rectangle> ParseGeometry(const std::string& text) {
    Rectangle area{};
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d+%d+%d%c", &area.width, &area.height, &area.x, &area.y,
                    &end) != 4 ||
        area.width < 0 || area.height < 0 || area.x < 0 || area.y < 0)
        return std::nullopt;
    return area;
}

Rectangle Geometry(const char* text) {
    const auto area = ParseGeometry(text);
    if (!area) Die(std::string("not a rectangle: ") + text);
    return *area;
}

Window ParseWindow(const char* text) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    if (!end || *end || id == 0) Die(std::string("not a window: ") + text);
    return static_cast<Window>(id);
}

std::chrono::milliseconds ParseSeconds(const char* text) {
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (!end || *end || seconds < 0 || seconds > 60)
        Die(std::string("not a number of seconds: ") + text);
    return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

Display* Open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) Die("cannot open the display");
    return display;
}

// What the window is to differ from before it counts as still, if anything.
struct Unlike {
    Shot shot;
    std::optional<Rectangle> area;

    bool Matches(const Shot& other) const {
        return Differ(shot, other, area ? *area : Whole(shot, other)) == 0;
    }
};

int Still(Window window, const std::string& file, std::chrono::milliseconds quiet,
          const std::optional<Unlike>& unlike) {
    Display* display = Open();
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    Shot shot = Grab(display, window);
    auto since = Clock::now();
    while (Clock::now() - since < quiet || (unlike && unlike->Matches(shot))) {
        if (Clock::now() > deadline) {
            Write(shot, file);
            std::cerr << "window_pixels: "
                      << (unlike && unlike->Matches(shot) ? "the window does not change"
                                                          : "the window keeps changing")
                      << '\n';
            return 1;
        }
        std::this_thread::sleep_for(kPollInterval);
        Shot next = Grab(display, window);
        if (next != shot) {
            shot = std::move(next);
            since = Clock::now();
        }
    }
    Write(shot, file);
    XCloseDisplay(display);
    return 0;
}

// A colour the screenshot does not have, as 0xRRGGBB.
unsigned long ColourNotIn(const Shot& shot) {
    std::set<unsigned long> used;
    for (std::size_t i = 0; i < shot.rgb.size(); i += 3)
        used.insert(static_cast<unsigned long>(shot.rgb[i]) << 16 |
                    static_cast<unsigned long>(shot.rgb[i + 1]) << 8 | shot.rgb[i + 2]);
    for (const unsigned long colour : {0xff00ffUL, 0x00ff00UL, 0x123456UL, 0xfedcbaUL})
        if (!used.contains(colour)) return colour;
    for (unsigned long colour = 1;; ++colour)
        if (!used.contains(colour)) return colour;
}

int Repaint(Window window, const std::string& beforeFile, const std::string& afterFile) {
    const Shot before = Read(beforeFile);
    Display* display = Open();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) Die("no such window");
    int left = 0, top = 0;
    Window child;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);

    // The cover's pixel for the colour: the screen is a true-colour one.
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
    int found = 0;
    XVisualInfo* visual = XGetVisualInfo(display, VisualIDMask, &wanted, &found);
    if (!visual || visual->c_class != TrueColor) Die("the screen is not a true-colour one");
    const unsigned long colour = ColourNotIn(before);
    const auto place = [](unsigned long value, unsigned long mask) {
        int shift, bits;
        MaskShape(mask, shift, bits);
        return ((value * ((1UL << bits) - 1) / 255) << shift) & mask;
    };
    const unsigned long pixel = place(colour >> 16 & 0xff, visual->red_mask) |
                                place(colour >> 8 & 0xff, visual->green_mask) |
                                place(colour & 0xff, visual->blue_mask);
    XFree(visual);

    XSetWindowAttributes cover_attributes{};
    cover_attributes.override_redirect = True;
    cover_attributes.background_pixel = pixel;
    const Window cover =
        XCreateWindow(display, attributes.root, left, top, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &cover_attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);

    // The first shots may still show the cover, or part of a drawing.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    Shot after = Grab(display, window);
    while (after != before && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
        after = Grab(display, window);
    }
    Write(after, afterFile);
    std::cout << Differ(before, after, Whole(before, after)) << '\n';
    XCloseDisplay(display);
    return 0;
}

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s still WINDOW FILE QUIET-SECONDS [UNLIKE [WxH+X+Y]]\n"
                 "       %s repaint WINDOW BEFORE AFTER\n"
                 "       %s differ A B [WxH+X+Y]\n",
                 program, program, program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "still" && argc >= 5 && argc <= 7) {
        std::optional<Unlike> unlike;
        if (argc >= 6)
            unlike =
                Unlike{Read(argv[5]), argc == 7 ? std::optional(Geometry(argv[6])) : std::nullopt};
        return Still(ParseWindow(argv[2]), argv[3], ParseSeconds(argv[4]), unlike);
    }
    if (command == "repaint" && argc == 5) return Repaint(ParseWindow(argv[2]), argv[3], argv[4]);
    if (command == "differ" && (argc == 4 || argc == 5)) {
        const Shot a = Read(argv[2]);
        const Shot b = Read(argv[3]);
        std::cout << Differ(a, b, argc == 5 ? Geometry(argv[4]) : Whole(a, b)) << '\n';
        return 0;
    }
    return Usage(argv[0]);
}
