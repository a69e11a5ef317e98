#include "FltkLook.h"

#include "FltkDisplay.h"
#include "Scale.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>
#include <vector>

Fl_Color FltkColor(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return fl_rgb_color(rgb.r, rgb.g, rgb.b);
}

namespace {

bool FamilyInstalled(const std::string& family) {
    AwaitFontconfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::string InstalledFamily(const std::string& wanted) {
    static std::map<std::string, std::string> resolved;
    const auto it = resolved.find(wanted);
    if (it != resolved.end()) return it->second;
    std::string family;
    for (const std::string& candidate : {wanted, std::string("Liberation Sans")})
        if (FamilyInstalled(candidate)) {
            family = candidate;
            break;
        }
    return resolved[wanted] = family;
}

} // namespace

namespace {

// The fonts asked for, by FLTK font index from FL_FREE_FONT on. Which
// installed family each one gets is settled at the first drawing, as FLTK
// does for its own fonts: looking fonts up starts fontconfig, the dearest
// part of starting, and need not delay the window's appearing.
struct TFontSlot {
    std::string wanted;
    bool bold;
    std::string name; // FLTK keeps a pointer to it
    bool substitute = false;
};
std::deque<TFontSlot> fontSlots;
bool fontsResolved = false;

void NameSlot(std::size_t i) {
    TFontSlot& slot = fontSlots[i];
    const std::string family = InstalledFamily(slot.wanted);
    slot.substitute = family != slot.wanted;
    // FLTK's Xft font names start with a style letter: blank regular, B bold.
    slot.name = (slot.bold ? "B" : " ") + (family.empty() ? std::string("sans") : family);
    Fl::set_font(static_cast<Fl_Font>(FL_FREE_FONT + i), slot.name.c_str());
}

} // namespace

Fl_Font FltkFont(const TFont& font) {
    for (std::size_t i = 0; i < fontSlots.size(); ++i)
        if (fontSlots[i].wanted == font.Name && fontSlots[i].bold == font.Bold)
            return static_cast<Fl_Font>(FL_FREE_FONT + i);
    fontSlots.push_back({font.Name, font.Bold, {}});
    const std::size_t i = fontSlots.size() - 1;
    if (fontsResolved)
        NameSlot(i);
    else
        Fl::set_font(static_cast<Fl_Font>(FL_FREE_FONT + i),
                     font.Bold ? FL_HELVETICA_BOLD : FL_HELVETICA);
    return static_cast<Fl_Font>(FL_FREE_FONT + i);
}

void ResolveFonts() {
    if (fontsResolved) return;
    fontsResolved = true;
    for (std::size_t i = 0; i < fontSlots.size(); ++i)
        NameSlot(i);
}

Fl_Fontsize FltkFontSize(const TFont& font) {
    ResolveFonts();
    const std::size_t slot = static_cast<std::size_t>(FltkFont(font) - FL_FREE_FONT);
    const int size = font.PixelSize();
    // Liberation Sans at 10 pixels has the widths of MS Sans Serif at 11.
    return static_cast<Fl_Fontsize>(fontSlots[slot].substitute ? (size * 10 + 5) / 11 : size);
}

void SetDrawFont(const TFont& font) {
    fl_font(FltkFont(font), FltkFontSize(font));
}

int TextWidth(const TFont& font, const std::string& text) {
    SetDrawFont(font);
    return static_cast<int>(std::ceil(fl_width(text.data(), static_cast<int>(text.size()))));
}

// Xft's fonts are outlines, drawn at any height.
bool FaceHasHeight(const TFont&) {
    return true;
}

namespace {

// A sunken frame of two lines of LINE pixels, as the down box draws them
// one pixel thick: shadow and highlight outside, dark and light inside; or
// raised, as a button's: highlight and dark outside, face and shadow inside.
template <int Line, bool Raised> void DrawFrameBox(int x, int y, int w, int h, Fl_Color color) {
    const auto edges = [&](int inset, Fl_Color topLeft, Fl_Color bottomRight) {
        const int l = x + inset * Line, t = y + inset * Line;
        const int r = x + w - inset * Line, b = y + h - inset * Line;
        fl_color(topLeft);
        fl_rectf(l, t, r - l, Line);
        fl_rectf(l, t, Line, b - t);
        fl_color(bottomRight);
        fl_rectf(l, b - Line, r - l, Line);
        fl_rectf(r - Line, t, Line, b - t);
    };
    fl_color(color);
    fl_rectf(x + 2 * Line, y + 2 * Line, w - 4 * Line, h - 4 * Line);
    if (Raised) {
        edges(0, FltkColor(clBtnHighlight), FL_BLACK);
        edges(1, FltkColor(clBtnFace), FltkColor(clBtnShadow));
    } else {
        edges(0, FltkColor(clBtnShadow), FltkColor(clBtnHighlight));
        edges(1, FL_BLACK, FltkColor(clBtnFace));
    }
}

constexpr int kMostLine = 5;
constexpr Fl_Box_Draw_F* kSunkenBoxes[kMostLine - 1] = {
    DrawFrameBox<2, false>, DrawFrameBox<3, false>, DrawFrameBox<4, false>, DrawFrameBox<5, false>};
constexpr Fl_Box_Draw_F* kRaisedBoxes[kMostLine - 1] = {
    DrawFrameBox<2, true>, DrawFrameBox<3, true>, DrawFrameBox<4, true>, DrawFrameBox<5, true>};

// The box type of FIRST's slots for LINE (2 ... kMostLine), drawn by DRAW.
Fl_Boxtype FrameBox(int first, int line, Fl_Box_Draw_F* const (&draw)[kMostLine - 1]) {
    line = std::min(line, kMostLine);
    const auto type = static_cast<Fl_Boxtype>(FL_FREE_BOXTYPE + first + line - 2);
    Fl::set_boxtype(type, draw[line - 2], static_cast<uchar>(2 * line),
                    static_cast<uchar>(2 * line), static_cast<uchar>(4 * line),
                    static_cast<uchar>(4 * line));
    return type;
}

} // namespace

Fl_Boxtype FltkSunkenBox(int line) {
    return line <= 1 ? FL_DOWN_BOX : FrameBox(0, line, kSunkenBoxes);
}

Fl_Boxtype FltkRaisedBox(int line) {
    return line <= 1 ? FL_UP_BOX : FrameBox(kMostLine - 1, line, kRaisedBoxes);
}

namespace {

// Whether the point X, Y lies on the stroke of WIDTH from A to B, with
// square ends as X draws a wide line.
bool OnStroke(double x, double y, double ax, double ay, double bx, double by, double width) {
    const double dx = bx - ax, dy = by - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double along = ((x - ax) * dx + (y - ay) * dy) / length;
    const double across = std::abs((x - ax) * dy - (y - ay) * dx) / length;
    return along >= 0 && along <= length && across <= width / 2;
}

} // namespace

void DrawStopIcon(int x, int y, int dpi, Fl_Color background) {
    const int size = MulDivRound(32, dpi, kDesignDensity);
    const double inset = MulDivRound(10, dpi, kDesignDensity);
    const double stroke = MulDivRound(3, dpi, kDesignDensity);
    const double radius = size / 2.0;
    const double far = size - inset;
    uchar bg[3];
    Fl::get_color(background, bg[0], bg[1], bg[2]);
    constexpr uchar kRed[3] = {200, 30, 30}, kWhite[3] = {255, 255, 255};
    // Each pixel the mean of 8 x 8 samples: the disc's edge and the cross's
    // sides antialiased at any size, in the disc's two colours.
    constexpr int kSamples = 8;
    std::vector<uchar> pixels(static_cast<std::size_t>(size * size * 3));
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            int sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double fx = px + (sx + 0.5) / kSamples;
                    const double fy = py + (sy + 0.5) / kSamples;
                    const double cx = fx - radius, cy = fy - radius;
                    const uchar* color = bg;
                    if (cx * cx + cy * cy <= radius * radius)
                        color = OnStroke(fx, fy, inset, inset, far, far, stroke) ||
                                        OnStroke(fx, fy, inset, far, far, inset, stroke)
                                    ? kWhite
                                    : kRed;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += color[c];
                }
            uchar* out = &pixels[static_cast<std::size_t>((py * size + px) * 3)];
            for (int c = 0; c < 3; ++c)
                out[c] =
                    static_cast<uchar>((sum[c] + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    fl_draw_image(pixels.data(), x, y, size, size, 3);
}
