// The native single-line edit: a subclassed EDIT window. Keys, characters,
// pastes and the menu go through the layer's rules first.
#include "EditText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "Win32Look.h"
#include "Win32Native.h"

namespace {

TShiftState ShiftNow() {
    TShiftState shift;
    shift.Shift = GetKeyState(VK_SHIFT) < 0;
    shift.Ctrl = GetKeyState(VK_CONTROL) < 0;
    shift.Alt = GetKeyState(VK_MENU) < 0;
    return shift;
}

std::string ClipboardText(HWND owner) {
    std::string text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The characters that a key-down left behind in the queue: a consumed key
// types nothing.
void DropPendingCharacters(HWND window) {
    MSG message;
    while (PeekMessageW(&message, window, WM_CHAR, WM_CHAR, PM_REMOVE) ||
           PeekMessageW(&message, window, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE)) {
    }
}

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* edit = dynamic_cast<TEdit*>(ControlOf(window));
    if (!edit) return CallOriginal(window, message, w, l);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        switch (edit->KeyDown(static_cast<WORD>(w), ShiftNow())) {
        case TEdit::TKeyDownResult::Native:
            CallOriginal(window, message, w, l);
            break;
        case TEdit::TKeyDownResult::Done:
            DropPendingCharacters(window);
            break;
        case TEdit::TKeyDownResult::Typed:
            break; // its WM_CHAR follows
        }
        if (IsWindow(window)) edit->SyncChange();
        return 0;
    case WM_CHAR: {
        const auto c = static_cast<wchar_t>(w);
        if (c == VK_BACK || c == VK_RETURN || c == VK_ESCAPE)
            edit->KeyPress(std::string(1, static_cast<char>(c)));
        else if (c >= 0x20 && (c < 0xD800 || c > 0xDFFF))
            edit->KeyPress(Utf8(std::wstring(1, c)));
        return 0;
    }
    case WM_SYSCHAR:
        return 0;
    case WM_PASTE:
        edit->Paste(ClipboardText(window));
        return 0;
    case WM_CUT:
        edit->CutToClipboard();
        return 0;
    case WM_CLEAR:
        edit->ClearSelection();
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return 0;
    case WM_CONTEXTMENU:
        edit->ContextMenu();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // a click soon after another one
    case WM_RBUTTONDOWN:
        if (TForm* form = edit->Form()) form->FocusControl(edit, TFocusReason::Mouse);
        break;
    default:
        break;
    }
    return CallOriginal(window, message, w, l);
}

// Offsets into the UTF-16 text, as UTF-8 byte offsets.
int Utf8Offset(HWND window, int wideOffset) {
    const int n = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::min(wideOffset, n)));
    return static_cast<int>(Utf8(text).size());
}

} // namespace

HWND CreateEditWindow(TEdit&, HWND window) {
    Subclass(window, EditProc);
    // The layer counts the length; the native limit stays out of the way.
    SendMessageW(window, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    return window;
}

TEdit::TEdit(TComponent* owner) : TEdit(owner, nullptr, nullptr) {}

TEdit::TEdit(TComponent* owner, TEditWidget*, TNativeWidget*)
    : TWinControl(owner), input_(nullptr) {
    TabStop = true;
    Color = clWindow;
}

std::string TEdit::Text() const {
    return WindowText(widget_);
}

void TEdit::SetNativeText(const std::string& text) {
    SetWindowTextW(widget_, Wide(text).c_str());
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    SendMessageW(widget_, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

int TEdit::SelStart() const {
    DWORD start = 0, end = 0;
    SendMessageW(widget_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return Utf8Offset(widget_, static_cast<int>(start));
}

int TEdit::SelLength() const {
    DWORD start = 0, end = 0;
    SendMessageW(widget_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return Utf8Offset(widget_, static_cast<int>(end)) -
           Utf8Offset(widget_, static_cast<int>(start));
}

std::string TEdit::SelText() const {
    return Text().substr(static_cast<std::size_t>(SelStart()),
                         static_cast<std::size_t>(SelLength()));
}

// The edit's formatting rectangle: its inside less the margins.
int TEdit::TextAreaWidth() const {
    RECT area{};
    SendMessageW(widget_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left;
}

void TEdit::SelectAll() {
    SendMessageW(widget_, EM_SETSEL, 0, -1);
}

void TEdit::ReplaceSelection(const std::string& text) {
    CallOriginal(widget_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void TEdit::NativeBackspace() {
    CallOriginal(widget_, WM_CHAR, VK_BACK, 0);
}

void TEdit::NativeFocus() {
    ::SetFocus(widget_);
}

void TEdit::CopyToClipboard() {
    if (SelLength() > 0) CallOriginal(widget_, WM_COPY, 0, 0);
}

void TEdit::PasteFromClipboard() {
    if (!readOnly_) Paste(ClipboardText(widget_));
}

bool TEdit::ClipboardHasText() const {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
}

int TEdit::PopupMenu(const std::vector<TMenuChoice>& choices) {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i + 1 == choices.size()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | (choices[i].enabled ? 0u : MF_GRAYED), i + 1,
                    Wide(choices[i].caption).c_str());
    }
    POINT at{};
    GetCursorPos(&at);
    const int picked = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                      at.y, 0, widget_, nullptr);
    DestroyMenu(menu);
    return picked - 1;
}

void TEdit::Loaded() {
    TControl::Loaded();
    // The font would choose the margins (3 pixels a side for a TrueType
    // one); the fields are laid out for the text to run from edge to edge.
    SendMessageW(widget_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
}
