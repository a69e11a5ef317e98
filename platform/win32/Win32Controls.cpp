// Native windows of the controls, labels and group boxes.
#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"
#include "Win32Look.h"
#include "Win32Native.h"

#include <algorithm>

void TControl::DestroyNative() {
    ClearScreenReaderAnnotations(widget_);
    BindControl(widget_, nullptr);
    DestroyWindow(widget_);
}

void TControl::AttachNative() {
    // Windows are made with their parent: this is where they are made.
    widget_ = CreateNativeWindow(*this, parent_->Container());
    BindControl(widget_, this);
}

void TControl::Loaded() {
    MoveWindow(widget_, Left, Top, Width, Height, TRUE);
    SendMessageW(widget_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font)), TRUE);
}

void TWinControl::NativeFocus() {
    if (widget_) ::SetFocus(widget_);
}

namespace {

// Child controls of a group box tell the box, not the form: pass it on.
LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    LRESULT result = 0;
    if (HandleChildMessage(message, w, l, result)) return result;
    // A group box draws only its frame and caption: its inside is ours.
    if (message == WM_ERASEBKGND)
        if (TControl* box = ControlOf(window)) {
            RECT area;
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(w), &area, ColorBrush(box->Color));
            return 1;
        }
    return CallOriginal(window, message, w, l);
}

} // namespace

HWND CreateNativeWindow(TControl& control, HWND parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    auto make = [&](const wchar_t* cls, DWORD style, DWORD exStyle = 0) {
        return CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                               nullptr, instance, nullptr);
    };
    if (dynamic_cast<TWEBLabel*>(&control))
        return CreateLinkWindow(make(L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP));
    // A label's kind of line (wrapped or not) is set once it is loaded.
    if (dynamic_cast<TLabel*>(&control)) return make(L"STATIC", SS_NOPREFIX | SS_LEFTNOWORDWRAP);
    if (dynamic_cast<TGroupBox*>(&control)) {
        HWND box = make(L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS);
        Subclass(box, GroupBoxProc);
        return box;
    }
    if (auto* edit = dynamic_cast<TEdit*>(&control))
        return CreateEditWindow(*edit, make(L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE));
    return make(L"STATIC", 0);
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {}
TLabel::TLabel(TComponent* owner, TNativeWidget*) : TControl(owner) {}

void TLabel::Loaded() {
    LONG_PTR style = GetWindowLongPtrW(widget_, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(widget_, GWL_STYLE, style | (WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
    if (AutoSize && !WordWrap) {
        Width = TextWidth(Font, Caption);
        Height = TextHeight(Font);
    }
    SetWindowTextW(widget_, Wide(Caption).c_str());
    TControl::Loaded();
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {}

void TGroupBox::Loaded() {
    SetWindowTextW(widget_, Wide(Caption).c_str());
    TControl::Loaded();
}

TNativeContainer* TGroupBox::Container() {
    return widget_;
}
