// The native single-line edit: a subclassed EDIT window. Keys, characters,
// pastes and the menu go through the layer's rules first.
#include "Win32Edit.h"

#include "Forms.h"
#include "Scale.h"
#include "Win32Look.h"
#include "Win32Windows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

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

// The focused edit's caret made again, as wide as the density's lines when
// that is wider than the system's caret width (the user's setting).
void WidenCaret(HWND window) {
    if (!IsWindow(window) || GetFocus() != window) return;
    TWin32Native* part = NativeOf(window);
    if (!part) return;
    TControl& edit = part->Control();
    DWORD system = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &system, 0);
    const int width = edit.LineWidth();
    if (width <= static_cast<int>(system)) return;
    POINT at{};
    GetCaretPos(&at);
    DestroyCaret();
    CreateCaret(window, nullptr, width, TextHeight(DrawFontOf(edit)));
    SetCaretPos(at.x, at.y);
    ShowCaret(window);
}

// Where the middle of the digits' ink lies below the top of a line of
// FONT: drawn once for each font and read back.
double InkMiddle(const TFont& font) {
    static std::map<std::tuple<std::string, int, bool>, double> known;
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const int height = TextHeight(font);
    const std::wstring digits = L"0123456789";
    const int width = TextWidth(font, "0123456789");
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(font));
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, digits.c_str(), static_cast<int>(digits.size()));
    int top = -1, bottom = height - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return known[key] = top < 0 ? height / 2.0 : (top + bottom + 1) / 2.0;
}

// How far below its inside's top the edit's line starts. The system's edit
// puts it at the top, and at 96 pixels per inch it stays there; at another
// density the middle of its digits sits at the share of the field's height
// where it sits at 96, wherever the font's sizes put it (their steps do not
// follow the scale), within the inside. BORDER is the frame's width, INSIDE
// the inside's height.
int LineTop(TEdit& edit, int border, int inside) {
    const int dpi = edit.Form() ? edit.Form()->PixelsPerInch : kDesignDensity;
    const TFont font = DrawFontOf(edit);
    const int line = TextHeight(font);
    if (dpi == kDesignDensity || inside <= line) return 0;
    constexpr int kBorderAt96 = 2;
    const double share = (kBorderAt96 + InkMiddle(ShownFaceAt96(edit.Font, dpi))) /
                         MulDivRound(edit.Height, kDesignDensity, dpi);
    const int top = static_cast<int>(std::lround(share * edit.Height - border - InkMiddle(font)));
    return std::clamp(top, 0, inside - line);
}

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Only an edit's window has this procedure.
    auto* part = static_cast<TWin32EditPart*>(NativeOf(window));
    if (!part) return CallOriginal(window, message, w, l);
    TEdit* edit = &part->Edit();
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
        // Half a surrogate pair is no character of its own.
        const auto c = static_cast<wchar_t>(w);
        if (c < 0xD800 || c > 0xDFFF) edit->CharTyped(Utf8(std::wstring(1, c)));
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
        edit->Undo();
        return TRUE;
    case EM_CANUNDO:
        return edit->CanUndo() ? TRUE : FALSE;
    case WM_CONTEXTMENU:
        // At -1, -1 when it comes from the keyboard.
        edit->ContextMenu(l == static_cast<LPARAM>(-1));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // a click soon after another one
    case WM_RBUTTONDOWN:
        edit->MousePressed();
        break;
    case WM_NCCALCSIZE: {
        // The inside less the band above the line, which the frame's
        // painting fills with the field's colour. (The first rectangle, the
        // window's, becomes the inside's, with either form of the message.)
        RECT& inside = *reinterpret_cast<RECT*>(l);
        const RECT whole = inside;
        const LRESULT result = CallOriginal(window, message, w, l);
        inside.top += LineTop(*edit, inside.top - whole.top, inside.bottom - inside.top);
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = CallOriginal(window, message, w, l);
        RECT frame{}, inside{};
        GetWindowRect(window, &frame);
        GetClientRect(window, &inside);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&inside), 2);
        const int border = GetSystemMetrics(SM_CXEDGE);
        RECT band{border, border, frame.right - frame.left - border, inside.top - frame.top};
        if (band.bottom > band.top) {
            HDC dc = GetWindowDC(window);
            FillRect(dc, &band, ColorBrush(edit->Color));
            ReleaseDC(window, dc);
        }
        return result;
    }
    case WM_NCHITTEST: {
        // The band above the line is the field's too.
        const LRESULT hit = CallOriginal(window, message, w, l);
        return hit == HTBORDER || hit == HTNOWHERE ? HTCLIENT : hit;
    }
    case WM_SETFOCUS:
    case WM_SETFONT: {
        // The edit makes its caret, one pixel wide at any density, as it
        // takes the focus (telling its parent, whose handlers may do
        // anything) and again for a new font.
        const LRESULT result = CallOriginal(window, message, w, l);
        WidenCaret(window);
        return result;
    }
    default:
        break;
    }
    return CallOriginal(window, message, w, l);
}

std::wstring WideText(HWND window) {
    const int n = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// An offset into the UTF-16 text as a UTF-8 byte offset, and back.
int Utf8Offset(HWND window, int wideOffset) {
    std::wstring text = WideText(window);
    text.resize(std::min(static_cast<std::size_t>(wideOffset), text.size()));
    return static_cast<int>(Utf8(text).size());
}
int WideOffset(HWND window, int utf8Offset) {
    const std::string text = Utf8(WideText(window));
    return static_cast<int>(
        Wide(text.substr(0, std::min(static_cast<std::size_t>(utf8Offset), text.size()))).size());
}

} // namespace

TWin32EditPart::TWin32EditPart(TEdit& edit, TNativeControl& parent)
    : TWin32Native(edit), edit_(edit) {
    window = MakeChildWindow(*this, parent, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    Subclass(window, EditProc);
    // The layer counts the length; the native limit stays out of the way.
    SendMessageW(window, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

std::string TWin32EditPart::Text() const {
    return WindowText(window);
}

void TWin32EditPart::SetText(const std::string& text) {
    SetWindowTextW(window, Wide(text).c_str());
}

void TWin32EditPart::SetReadOnly(bool readOnly) {
    SendMessageW(window, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

TNativeEdit::TSelection TWin32EditPart::Selection() const {
    DWORD start = 0, end = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {Utf8Offset(window, static_cast<int>(start)), Utf8Offset(window, static_cast<int>(end))};
}

// The system's edit keeps the caret at the selection's end for a selection
// that code makes; one made backwards by the keyboard is told as forwards.
int TWin32EditPart::Caret() const {
    return Selection().end;
}

bool TWin32EditPart::Command(WORD code, LRESULT& result) {
    if (code != EN_CHANGE) return false;
    edit_.SyncChange();
    result = 0;
    return true;
}

void TWin32EditPart::Select(int start, int end) {
    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(WideOffset(window, start)),
                 static_cast<LPARAM>(WideOffset(window, end)));
}

void TWin32EditPart::ReplaceSelection(const std::string& text) {
    CallOriginal(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void TWin32EditPart::Backspace() {
    CallOriginal(window, WM_CHAR, VK_BACK, 0);
}

void TWin32EditPart::CopyToClipboard(const std::string& text) {
    CopyTextToClipboard(window, Wide(text));
}

void TWin32EditPart::RequestPaste() {
    edit_.Paste(ClipboardText(window));
}

bool TWin32EditPart::ClipboardHasText() const {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
}

int TWin32EditPart::PopupMenu(const std::vector<TMenuChoice>& choices, bool byKeyboard) {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].separatorBefore) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | (choices[i].enabled ? 0u : MF_GRAYED), i + 1,
                    Wide(choices[i].caption).c_str());
    }
    POINT at{};
    if (byKeyboard) {
        // Below the edit, at its left.
        RECT box{};
        GetClientRect(window, &box);
        at = {0, box.bottom};
        ClientToScreen(window, &at);
    } else {
        GetCursorPos(&at);
    }
    const int picked = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                      at.y, 0, window, nullptr);
    DestroyMenu(menu);
    return picked - 1;
}

// The edit's formatting rectangle: its inside less the margins.
int TWin32EditPart::TextAreaWidth() const {
    RECT area{};
    SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left;
}

void TWin32EditPart::Focus() {
    ::SetFocus(window);
}

void TWin32EditPart::Loaded() {
    PlaceWindow(window, edit_);
    // Its line's place follows the font.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The font would choose the margins (3 pixels a side for a TrueType
    // one); the fields are laid out for the text to run from edge to edge.
    SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
}

std::unique_ptr<TNativeEdit> MakeNativeEdit(TEdit& edit, TNativeControl& parent) {
    return std::make_unique<TWin32EditPart>(edit, parent);
}
