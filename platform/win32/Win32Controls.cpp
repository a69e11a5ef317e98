// Native windows of labels, links and group boxes.
#include "StdCtrls.h"
#include "WebLabel.h"
#include "Win32Look.h"
#include "Win32Native.h"
#include "Win32Windows.h"

// Creates, places and destroys the child windows behind labels, links and group boxes. A part's
// constructor makes its window under the parent's and binds the two, so that a window procedure
// can find the control; Loaded later applies caption, position and font. A link follows the
// label's path with its own window font and cursor. On destruction the annotations are cleared
// while the window still exists, and the binding goes before DestroyWindow, so that messages sent
// meanwhile no longer find the dying part.
TWin32Native::~TWin32Native() {
    if (!window) return;
    ClearScreenReaderAnnotations(*this);
    BindNative(window, nullptr);
    DestroyWindow(window);
}

HWND MakeChildWindow(TWin32Native& native, TNativeControl& parent, const wchar_t* cls, DWORD style,
                     DWORD exStyle) {
    // The window starts empty and without size until Loaded places it. A parent that is no
    // TWin32Native makes the cast throw, and messages sent during creation arrive before the
    // binding below.
    HWND window = CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                  dynamic_cast<TWin32Native&>(parent).window, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    BindNative(window, &native);
    return window;
}

void PlaceWindow(HWND window, TControl& control, const std::string& caption) {
    PlaceWindow(window, control, DrawFontOf(control, caption));
}

// FONT may differ from the control's own, as it can for labels. WM_SETFONT does not hand over the
// font handle, which must stay valid while the window uses it.
void PlaceWindow(HWND window, const TControl& control, const TFont& font) {
    MoveWindow(window, control.Left, control.Top, control.Width, control.Height, TRUE);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font)), TRUE);
}

// Null when the control has no native part or one of another kind.
HWND Win32Window(const TControl& control) {
    auto* native = dynamic_cast<TWin32Native*>(control.Native());
    return native ? native->window : nullptr;
}

namespace {

class TWin32Label : public TNativeLabel, public TWin32Native {
public:
    TWin32Label(TLabel& label, TNativeControl& parent, DWORD style = 0)
        : TWin32Native(label), label_(label) {
        // A label's kind of line (wrapped or not) is set once it is loaded.
        window = MakeChildWindow(*this, parent, L"STATIC", style | SS_NOPREFIX | SS_LEFTNOWORDWRAP);
    }

    void Loaded() override {
        LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
        SetWindowLongPtrW(window, GWL_STYLE,
                          style | (label_.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
        const TFont font = label_.DrawFont();
        label_.TextMeasured(TextWidth(font, label_.Caption), TextHeight(font));
        SetWindowTextW(window, Wide(ShownText()).c_str());
        PlaceWindow(window, label_, WindowFont(font));
    }

protected:
    // The font its window draws the text in.
    virtual TFont WindowFont(const TFont& font) { return font; }
    // Its text as its window shows it: a wrapped label's lines as the layer
    // breaks them, each ended by the system's line break.
    std::string ShownText() {
        if (!label_.WordWrap) return label_.Caption;
        std::string text;
        for (const std::string& line : label_.WrappedLines())
            text += (text.empty() ? "" : "\r\n") + line;
        return text;
    }

private:
    TLabel& label_;
};

// A link: a label that hears the pointer.
class TWin32Link : public TWin32Label {
public:
    // Without SS_NOTIFY a static control lets mouse messages fall through to its parent.
    TWin32Link(TWEBLabel& link, TNativeControl& parent)
        : TWin32Label(link, parent, SS_NOTIFY), link_(link) {
        SubclassLink(window);
    }
    void SetCursor(TCursor cursor) override {
        ::SetCursor(LoadCursorW(nullptr, cursor == TCursor::Wait   ? IDC_WAIT
                                         : cursor == TCursor::Hand ? IDC_HAND
                                                                   : IDC_ARROW));
    }

private:
    TFont WindowFont(const TFont& font) override { return LinkWindowFont(link_, font); }
    TWEBLabel& link_;
};

// Child controls of a group box tell the box, not the form: pass it on.
LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    LRESULT result = 0;
    if (HandleChildMessage(message, w, l, result)) return result;
    // A group box draws only its frame and caption: its inside is ours.
    if (message == WM_ERASEBKGND)
        if (TControl* box = ControlOf(window)) {
            RECT area;
            GetClientRect(window, &area);
            // Here w is the device context, and returning 1 reports the background as erased.
            FillRect(reinterpret_cast<HDC>(w), &area, ColorBrush(box->Color));
            return 1;
        }
    return CallOriginal(window, message, w, l);
}

class TWin32GroupBox : public TNativeControl, public TWin32Native {
public:
    TWin32GroupBox(TGroupBox& box, TNativeControl& parent) : TWin32Native(box), box_(box) {
        window = MakeChildWindow(*this, parent, L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS);
        Subclass(window, GroupBoxProc);
    }
    void Loaded() override {
        SetWindowTextW(window, Wide(box_.Caption).c_str());
        PlaceWindow(window, box_, box_.Caption);
    }

private:
    TGroupBox& box_;
};

} // namespace

std::unique_ptr<TNativeLabel> MakeNativeLabel(TLabel& label, TNativeControl& parent) {
    return std::make_unique<TWin32Label>(label, parent);
}

std::unique_ptr<TNativeLabel> MakeNativeLink(TWEBLabel& link, TNativeControl& parent) {
    return std::make_unique<TWin32Link>(link, parent);
}

std::unique_ptr<TNativeControl> MakeNativeGroupBox(TGroupBox& box, TNativeControl& parent) {
    return std::make_unique<TWin32GroupBox>(box, parent);
}
