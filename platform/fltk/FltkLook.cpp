#include "FltkLook.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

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

Fl_Font FltkFont(const TFont& font) {
    static std::map<std::pair<std::string, bool>, Fl_Font> indices;
    static int next = FL_FREE_FONT;
    const std::string family = InstalledFamily(font.Name);
    if (family.empty()) return font.Bold ? FL_HELVETICA_BOLD : FL_HELVETICA;
    const auto key = std::make_pair(family, font.Bold);
    const auto it = indices.find(key);
    if (it != indices.end()) return it->second;
    // FLTK's Xft font names start with a style letter: blank regular, B bold.
    // FLTK keeps the name's pointer: the names live as long as the program.
    static std::deque<std::string> names;
    names.push_back((font.Bold ? "B" : " ") + family);
    const Fl_Font index = next++;
    Fl::set_font(index, names.back().c_str());
    return indices[key] = index;
}

void SetDrawFont(const TFont& font) {
    fl_font(FltkFont(font), font.PixelSize());
}

namespace {

WORD VirtualKey(int key) {
    if (key >= 'a' && key <= 'z') return static_cast<WORD>(key - 'a' + 'A');
    if ((key >= '0' && key <= '9') || key == ' ') return static_cast<WORD>(key);
    if (key >= FL_KP + '0' && key <= FL_KP + '9')
        return static_cast<WORD>(VK_NUMPAD0 + key - FL_KP - '0');
    if (key > FL_F && key <= FL_F + 24) return static_cast<WORD>(VK_F1 + key - FL_F - 1);
    static const std::map<int, WORD> keys{
        {FL_BackSpace, VK_BACK},
        {FL_Tab, VK_TAB},
        {FL_Enter, VK_RETURN},
        {FL_KP_Enter, VK_RETURN},
        {FL_Escape, VK_ESCAPE},
        {FL_Home, VK_HOME},
        {FL_Left, VK_LEFT},
        {FL_Up, VK_UP},
        {FL_Right, VK_RIGHT},
        {FL_Down, VK_DOWN},
        {FL_Page_Up, VK_PRIOR},
        {FL_Page_Down, VK_NEXT},
        {FL_End, VK_END},
        {FL_Insert, VK_INSERT},
        {FL_Delete, VK_DELETE},
        {FL_Shift_L, VK_SHIFT},
        {FL_Shift_R, VK_SHIFT},
        {FL_Control_L, VK_CONTROL},
        {FL_Control_R, VK_CONTROL},
        {FL_Alt_L, VK_MENU},
        {FL_Alt_R, VK_MENU},
        {FL_KP + '*', VK_MULTIPLY},
        {FL_KP + '+', VK_ADD},
        {FL_KP + '-', VK_SUBTRACT},
        {FL_KP + '.', VK_DECIMAL},
        {FL_KP + ',', VK_DECIMAL},
        {FL_KP + '/', VK_DIVIDE},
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
