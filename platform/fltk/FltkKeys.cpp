#include "FltkKeys.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

#include <map>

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
        {FL_Menu, vkApps},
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
    // Keys without a code of their own, as Windows reports them.
    return it == keys.end() ? WORD{0xFF} : it->second;
}

bool IsLatinLetter(KeySym symbol) {
    return (symbol >= XK_a && symbol <= XK_z) || (symbol >= XK_A && symbol <= XK_Z);
}

// FLTK names a key by its symbol in the keyboard's first group, which in a
// layout such as "ru,us" is a Cyrillic letter: Ctrl+C would be no shortcut
// at all. Such a key is read, as GTK reads shortcuts, as the Latin letter it
// gives in the active group, or else in the first group that gives one
// (the key that Windows' virtual-key code names too). 0 for a key that
// gives no Latin letter in any group, and for a key that is not the X
// event's (one that FLTK's dead-key handling reports on its own).
WORD LatinLetterKey(int flKey) {
    if (!fl_xevent || (fl_xevent->type != KeyPress && fl_xevent->type != KeyRelease)) return 0;
    const XKeyEvent& event = fl_xevent->xkey;
    const auto code = static_cast<KeyCode>(event.keycode);
    if (XkbKeycodeToKeysym(fl_display, code, 0, 0) != static_cast<KeySym>(flKey)) return 0;
    const int active = XkbGroupForCoreState(event.state);
    KeySym symbol = XkbKeycodeToKeysym(fl_display, code, active, 0);
    for (int group = 0; !IsLatinLetter(symbol) && group < XkbNumKbdGroups; ++group)
        symbol = XkbKeycodeToKeysym(fl_display, code, group, 0);
    if (!IsLatinLetter(symbol)) return 0;
    return static_cast<WORD>(symbol >= XK_a ? symbol - XK_a + 'A' : symbol - XK_A + 'A');
}

} // namespace

TKeyInput CurrentKeyInput() {
    TKeyInput input;
    input.key = VirtualKey(Fl::event_key());
    if (input.key == 0xFF) {
        if (const WORD letter = LatinLetterKey(Fl::event_key())) input.key = letter;
    }
    input.shift.Shift = Fl::event_shift() != 0;
    input.shift.Ctrl = Fl::event_ctrl() != 0;
    input.shift.Alt = Fl::event_alt() != 0;
    if (Fl::event_text() && Fl::event_length() > 0)
        input.text.assign(Fl::event_text(), Fl::event_length());
    return input;
}
