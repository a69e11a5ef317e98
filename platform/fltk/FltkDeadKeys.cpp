#include "FltkDeadKeys.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// The sign a dead key types on its own (UTF-8), or null for one that types
// none.
const char* DeadKeySign(KeySym keysym) {
    switch (keysym) {
    case XK_dead_grave:
        return "`";
    case XK_dead_acute:
        return "\u00b4";
    case XK_dead_circumflex:
        return "^";
    case XK_dead_tilde:
        return "~";
    case XK_dead_macron:
        return "\u00af";
    case XK_dead_breve:
        return "\u02d8";
    case XK_dead_abovedot:
        return "\u02d9";
    case XK_dead_diaeresis:
        return "\u00a8";
    case XK_dead_abovering:
        return "\u02da";
    case XK_dead_doubleacute:
        return "\u02dd";
    case XK_dead_caron:
        return "\u02c7";
    case XK_dead_cedilla:
        return "\u00b8";
    case XK_dead_ogonek:
        return "\u02db";
    default:
        return nullptr;
    }
}

bool IsDeadKey(KeySym keysym) {
    return keysym >= XK_dead_grave && keysym <= XK_dead_greek;
}

// The dead key pressed last, until the next key that is not a modifier.
KeySym pending = NoSymbol;

// Types the pending dead key's sign into the window of EVENT, as FLTK
// delivers a key that types it.
void TypeSign(const XKeyEvent& event) {
    const char* sign = DeadKeySign(pending);
    const KeySym dead = pending;
    pending = NoSymbol;
    Fl_Window* window = fl_find(event.window);
    if (!sign || !window) return;
    static char text[8];
    int length = 0;
    while (sign[length] && length < 7) {
        text[length] = sign[length];
        ++length;
    }
    text[length] = 0;
    Fl::e_keysym = static_cast<int>(dead);
    Fl::e_original_keysym = static_cast<int>(dead);
    Fl::e_text = text;
    Fl::e_length = length;
    constexpr unsigned kModifiers =
        ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;
    Fl::e_state = static_cast<int>((event.state & kModifiers) << 16);
    Fl::handle(FL_KEYBOARD, window);
}

// Sees every X event before FLTK and its input method; returns 1 for one
// that it took.
int HoldBack(void* xevent, void*) {
    XEvent& event = *static_cast<XEvent*>(xevent);
    if (event.type == ButtonPress || event.type == FocusOut) {
        pending = NoSymbol;
        return 0;
    }
    if (event.type != KeyPress || event.xkey.keycode == 0) return 0;
    KeySym keysym = NoSymbol;
    char text[16];
    const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
    if (IsModifierKey(keysym)) return 0;
    if (IsDeadKey(keysym)) {
        // A second dead key types the first one's sign; the same one twice,
        // its sign once.
        if (pending != NoSymbol) {
            const bool same = pending == keysym;
            TypeSign(event.xkey);
            if (same) return 1;
        }
        pending = keysym;
        return 1;
    }
    if (pending == NoSymbol) return 0;
    // A key that types a character types the sign first; Space types only
    // the sign. Other keys act as themselves, and the dead key did nothing.
    const bool types = length > 0 && static_cast<unsigned char>(text[0]) >= 0x20 &&
                       text[0] != 0x7f && !(event.xkey.state & (ControlMask | Mod1Mask));
    if (!types) {
        pending = NoSymbol;
        return 0;
    }
    TypeSign(event.xkey);
    return keysym == XK_space ? 1 : 0;
}

} // namespace

void HoldBackDeadKeys() {
    Fl::add_system_handler(HoldBack, nullptr);
}
