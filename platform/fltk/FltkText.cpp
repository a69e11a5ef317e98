// The display's text driver: FLTK's Xft driver, which draws every character
// from the current face and so draws the face's empty box for a character
// the face lacks (full-width digits in a Latin face), with fontconfig's
// fallback added as Pango does it: such a character is drawn from the first
// of the fonts that fontconfig sorts for the face's request that has it, at
// the face's size, on the face's baseline, and measured in that font, so that
// every width FLTK's inputs, labels and layout measure agrees with what is
// drawn. A text the face covers (nearly every text: a scan of its bytes
// tells plain ASCII) goes straight to FLTK's own drawing and measuring.
#include "FltkText.h"

#include "FltkDisplay.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

// FLTK's Xft font of the current face, which its x.H declares for FLTK's own
// sources only.
extern void* fl_xftfont;

namespace {

// One face as FLTK opened it, and the fonts that draw what it lacks.
class TFace {
public:
    TFace(XftFont* font, Fl_Font face, Fl_Fontsize size) : font_(font), face_(face), size_(size) {
        asciiCovered_ = true;
        for (FcChar32 c = 0x20; c < 0x7f; ++c)
            if (!XftCharExists(fl_display, font_, c)) asciiCovered_ = false;
    }
    TFace(const TFace&) = delete;
    TFace& operator=(const TFace&) = delete;

    XftFont* Font() const { return font_; }

    // Whether the face has every character of the N bytes at TEXT (control
    // characters count as had: no font draws them).
    bool Covers(const char* text, int n) const {
        if (asciiCovered_ && Ascii(text, n)) return true;
        const char* end = text + n;
        for (const char* p = text; p < end;) {
            int length = 0;
            const unsigned c = fl_utf8decode(p, end, &length);
            p += length > 0 ? length : 1;
            if (c >= 0x20 && !XftCharExists(fl_display, font_, c)) return false;
        }
        return true;
    }

    // The font that draws C: the face if it has it; else the first sorted
    // font that has it; else the face, which draws its empty box.
    XftFont* FontFor(FcChar32 c) {
        if (c < 0x20 || XftCharExists(fl_display, font_, c)) return font_;
        const auto known = chosen_.find(c);
        if (known != chosen_.end()) return known->second;
        XftFont* font = font_;
        Sort();
        for (int i = 0; sorted_ && i < sorted_->nfont; ++i) {
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(sorted_->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
                !FcCharSetHasChar(chars, c))
                continue;
            if (XftFont* opened = Open(i)) {
                font = opened;
                break;
            }
        }
        return chosen_[c] = font;
    }

private:
    // Whether no byte of the N at TEXT has its top bit set: eight at a time.
    static bool Ascii(const char* text, int n) {
        std::uint64_t bits = 0;
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text + i, sizeof word);
            bits |= word;
        }
        for (; i < n; ++i)
            bits |= static_cast<unsigned char>(text[i]);
        return !(bits & 0x8080808080808080u);
    }

    // The fonts fontconfig sorts for the face's request, as FLTK makes it
    // (its family, the style letter that begins FLTK's name of it, its pixel
    // size) and as Xft completes it: the order Pango takes its fallback
    // from. Once, when the face first lacks a character.
    void Sort() {
        if (sortedTried_) return;
        sortedTried_ = true;
        AwaitFontconfig();
        const char* name = Fl::get_font(face_);
        if (!name) return;
        int weight = FC_WEIGHT_MEDIUM, slant = FC_SLANT_ROMAN;
        switch (*name) {
        case 'I':
            slant = FC_SLANT_ITALIC;
            ++name;
            break;
        case 'P':
            slant = FC_SLANT_ITALIC;
            weight = FC_WEIGHT_BOLD;
            ++name;
            break;
        case 'B':
            weight = FC_WEIGHT_BOLD;
            ++name;
            break;
        case ' ':
            ++name;
            break;
        default:
            break;
        }
        request_ = FcPatternCreate();
        FcPatternAddString(request_, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
        FcPatternAddInteger(request_, FC_WEIGHT, weight);
        FcPatternAddInteger(request_, FC_SLANT, slant);
        FcPatternAddDouble(request_, FC_PIXEL_SIZE, size_);
        FcConfigSubstitute(nullptr, request_, FcMatchPattern);
        XftDefaultSubstitute(fl_display, fl_screen, request_);
        FcResult result = FcResultNoMatch;
        sorted_ = FcFontSort(nullptr, request_, FcTrue, nullptr, &result);
        opened_.assign(sorted_ ? static_cast<std::size_t>(sorted_->nfont) : 0, nullptr);
    }

    XftFont* Open(int i) {
        XftFont*& font = opened_[static_cast<std::size_t>(i)];
        if (!font) {
            FcPattern* pattern = FcFontRenderPrepare(nullptr, request_, sorted_->fonts[i]);
            if (!pattern) return nullptr;
            font = XftFontOpenPattern(fl_display, pattern);
            if (!font) FcPatternDestroy(pattern);
        }
        return font;
    }

    XftFont* font_;
    Fl_Font face_;
    Fl_Fontsize size_;
    bool asciiCovered_;
    bool sortedTried_ = false;
    FcPattern* request_ = nullptr;
    FcFontSet* sorted_ = nullptr;
    std::vector<XftFont*> opened_;
    std::unordered_map<FcChar32, XftFont*> chosen_;
};

// A text cut into runs of characters that one font draws.
struct TRun {
    XftFont* font;
    const char* text; // the run's bytes, for FLTK's own drawing of the face's runs
    int bytes;
    std::vector<FcChar32> chars;
};

class TTextDriver : public Fl_Xlib_Graphics_Driver {
public:
    void draw(const char* text, int bytes, int x, int y) override {
        if (!font_descriptor()) font(FL_HELVETICA, FL_NORMAL_SIZE);
        TFace& face = CurrentFace();
        if (bytes <= 0 || face.Covers(text, bytes)) {
            Fl_Xlib_Graphics_Driver::draw(text, bytes, x, y);
            return;
        }
        Region region = fl_clip_region();
        if (region && XEmptyRegion(region)) return;
        // The face's runs as FLTK draws them; the others as FLTK would, in
        // their own font.
        XftDraw* draw = nullptr;
        XftColor color{};
        for (const TRun& run : Runs(face, text, bytes)) {
            if (run.font == face.Font()) {
                Fl_Xlib_Graphics_Driver::draw(run.text, run.bytes, x, y);
            } else {
                if (!draw) {
                    draw = XftDrawCreate(fl_display, fl_window, fl_visual->visual, fl_colormap);
                    XftDrawSetClip(draw, region);
                    const Fl_Color current = Fl_Graphics_Driver::color();
                    uchar r, g, b;
                    Fl::get_color(current, r, g, b);
                    color.pixel = fl_xpixel(current);
                    color.color = {static_cast<unsigned short>(r * 0x101),
                                   static_cast<unsigned short>(g * 0x101),
                                   static_cast<unsigned short>(b * 0x101), 0xffff};
                }
                XftDrawString32(draw, &color, run.font, x, y, run.chars.data(),
                                static_cast<int>(run.chars.size()));
            }
            x += Advance(run);
        }
        if (draw) XftDrawDestroy(draw);
    }

    double width(const char* text, int bytes) override {
        if (!font_descriptor() || bytes <= 0) return Fl_Xlib_Graphics_Driver::width(text, bytes);
        TFace& face = CurrentFace();
        if (face.Covers(text, bytes)) return Fl_Xlib_Graphics_Driver::width(text, bytes);
        int total = 0;
        for (const TRun& run : Runs(face, text, bytes))
            total += Advance(run);
        return total;
    }

    double width(unsigned int c) override {
        if (!font_descriptor()) return Fl_Xlib_Graphics_Driver::width(c);
        XftFont* font = CurrentFace().FontFor(c);
        if (font == static_cast<XftFont*>(fl_xftfont)) return Fl_Xlib_Graphics_Driver::width(c);
        FcChar32 one = c;
        XGlyphInfo extents;
        XftTextExtents32(fl_display, font, &one, 1, &extents);
        return extents.xOff;
    }

private:
    // The face FLTK has set (fl_xftfont is its font).
    TFace& CurrentFace() {
        auto* font = static_cast<XftFont*>(fl_xftfont);
        if (last_ && last_->Font() == font) return *last_;
        for (const auto& face : faces_)
            if (face->Font() == font) return *(last_ = face.get());
        faces_.push_back(std::make_unique<TFace>(font, Fl_Graphics_Driver::font(), size()));
        return *(last_ = faces_.back().get());
    }

    // The text's characters as FLTK reads them (a byte that begins no UTF-8
    // character is a character of its own), in runs by the font that draws
    // them.
    static std::vector<TRun> Runs(TFace& face, const char* text, int bytes) {
        std::vector<TRun> runs;
        const char* end = text + bytes;
        for (const char* p = text; p < end;) {
            int length = 0;
            const unsigned c = fl_utf8decode(p, end, &length);
            if (length < 1) length = 1;
            XftFont* font = face.FontFor(c);
            if (runs.empty() || runs.back().font != font) runs.push_back({font, p, 0, {}});
            runs.back().bytes += length;
            runs.back().chars.push_back(c);
            p += length;
        }
        return runs;
    }

    static int Advance(const TRun& run) {
        XGlyphInfo extents;
        XftTextExtents32(fl_display, run.font, run.chars.data(), static_cast<int>(run.chars.size()),
                         &extents);
        return extents.xOff;
    }

    std::vector<std::unique_ptr<TFace>> faces_;
    TFace* last_ = nullptr;
};

} // namespace

void InstallTextDriver() {
    static TTextDriver* const driver = new TTextDriver;
    // FLTK's own driver, which FLTK made and holds nowhere else: kept, not
    // lost.
    [[maybe_unused]] static Fl_Graphics_Driver* own = nullptr;
    Fl_Display_Device* display = Fl_Display_Device::display_device();
    if (display->driver() == driver) return;
    own = display->driver();
    display->driver(driver);
    if (Fl_Surface_Device::surface() == display) display->set_current();
}
