// The form's native window.
#include "Forms.h"
#include "Win32Look.h"
#include "Win32Native.h"

// The form's window is a plain HWND; the form keeps no other native object.
class TFormWindow {};

namespace {

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* form = dynamic_cast<TForm*>(ControlOf(window));
    LRESULT result = 0;
    if (form && HandleChildMessage(message, w, l, result)) return result;
    switch (message) {
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_ACTIVATE:
        // Coming back from another window: the control that had the focus
        // gets it again.
        if (form && LOWORD(w) != WA_INACTIVE && form->ActiveControl()) {
            form->RestoreFocus();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (form && form->ActiveControl()) {
            form->RestoreFocus();
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        if (form) {
            RECT area;
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(w), &area, ColorBrush(form->Color));
            return 1;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, w, l);
}

const wchar_t* FormClass() {
    static const wchar_t* name = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = FormProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hIcon = LoadIconW(cls.hInstance, L"MAINICON");
        cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        cls.lpszClassName = L"NimbrelForm";
        RegisterClassW(&cls);
        return L"NimbrelForm";
    }();
    return name;
}

DWORD FormStyle(const TForm& form) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (form.MinimizeButton) style |= WS_MINIMIZEBOX;
    if (form.Sizeable) style |= WS_THICKFRAME | (form.MaximizeButton ? WS_MAXIMIZEBOX : 0);
    return style;
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), window_(nullptr) {
    widget_ = CreateWindowExW(0, FormClass(), L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    BindControl(widget_, this);
}

TForm::~TForm() {
    Application->FormDestroyed(this);
    active_ = nullptr;
    ShowWindow(widget_, SW_HIDE);
    while (!Components().empty())
        delete Components().back();
}

void TForm::Loaded() {
    const DWORD style = FormStyle(*this);
    SetWindowLongPtrW(widget_, GWL_STYLE, static_cast<LONG_PTR>(style));
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    SetWindowPos(widget_, nullptr, Left, Top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    SetWindowTextW(widget_, Wide(Caption).c_str());
}

TNativeContainer* TForm::Container() {
    return widget_;
}

void TForm::Show() {
    AnnotateForScreenReaders(*this);
    ShowWindow(widget_, SW_SHOW);
    UpdateWindow(widget_);
    if (!active_)
        if (TWinControl* first = FindNextControl(nullptr, true))
            FocusControl(first, TFocusReason::Code);
}

bool TForm::Visible() const {
    return IsWindowVisible(widget_) != 0;
}

HWND MainWindow() {
    TForm* form = Application->MainForm();
    return form ? form->Widget() : nullptr;
}
