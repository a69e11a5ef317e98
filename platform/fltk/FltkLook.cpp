#include "FltkLook.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <deque>
#include <map>
#include <utility>

Fl_Color FltkColor(TColor color) {
    const TRGB rgb = ColorToRGB(color);
    return fl_rgb_color(rgb.r, rgb.g, rgb.b);
}

namespace {

bool FamilyInstalled(const std::string& family) {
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

namespace {

WORD VirtualKey(int key) {
    if (key >= 'a' && key <= 'z') return static_cast<WORD>(key - 'a' + 'A');
    if ((key >= '0' && key <= '9') || key == ' ') return static_cast<WORD>(key);
    if (key >= FL_KP + '0' && key <= FL_KP + '9')
        return static_cast<WORD>(vkNumpad0 + key - FL_KP - '0');
    if (key > FL_F && key <= FL_F + 24) return static_cast<WORD>(vkF1 + key - FL_F - 1);
    static const std::map<int, WORD> keys{
        {FL_BackSpace, vkBack},
        {FL_Tab, vkTab},
        {FL_Enter, vkReturn},
        {FL_KP_Enter, vkReturn},
        {FL_Escape, vkEscape},
        {FL_Home, vkHome},
        {FL_Left, vkLeft},
        {FL_Up, vkUp},
        {FL_Right, vkRight},
        {FL_Down, vkDown},
        {FL_Page_Up, vkPrior},
        {FL_Page_Down, vkNext},
        {FL_End, vkEnd},
        {FL_Insert, vkInsert},
        {FL_Delete, vkDelete},
        {FL_Shift_L, vkShift},
        {FL_Shift_R, vkShift},
        {FL_Control_L, vkControl},
        {FL_Control_R, vkControl},
        {FL_Alt_L, vkMenu},
        {FL_Alt_R, vkMenu},
        {FL_KP + '*', vkMultiply},
        {FL_KP + '+', vkAdd},
        {FL_KP + '-', vkSubtract},
        {FL_KP + '.', vkDecimal},
        {FL_KP + ',', vkDecimal},
        {FL_KP + '/', vkDivide},
        {';', 0xBA},
        {'=', 0xBB},
        {',', 0xBC},
        {'-', 0xBD},
        {'.', 0xBE},
        {'/', 0xBF},
        {'`', 0xC0},
        {'[', 0xDB},
        {'\\', 0xDC},
        {']', 0xDD},
        {'\'', 0xDE},
    };
    const auto it = keys.find(key);
    // Keys without a code of their own, as the original platform reports them.
    return it == keys.end() ? WORD{0xFF} : it->second;
}

} // namespace

TKeyInput CurrentKeyInput() {
    TKeyInput input;
    input.key = VirtualKey(Fl::event_key());
    input.shift.Shift = Fl::event_shift() != 0;
    input.shift.Ctrl = Fl::event_ctrl() != 0;
    input.shift.Alt = Fl::event_alt() != 0;
    if (Fl::event_text() && Fl::event_length() > 0)
        input.text.assign(Fl::event_text(), Fl::event_length());
    return input;
}
