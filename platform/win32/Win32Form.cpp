// The form's native window.
#include "Forms.h"
#include "Win32Look.h"
#include "Win32Native.h"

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

class TWin32Form final : public TNativeForm, public TWin32Native {
public:
    explicit TWin32Form(TForm& form) : form_(form) {
        window = CreateWindowExW(0, FormClass(), L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        BindControl(window, &form);
    }

    void Loaded() override {
        const DWORD style = FormStyle(form_);
        SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
        RECT frame{0, 0, form_.ClientWidth, form_.ClientHeight};
        AdjustWindowRectEx(&frame, style, FALSE, 0);
        SetWindowPos(window, nullptr, form_.Left, form_.Top, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
        SetWindowTextW(window, Wide(form_.Caption).c_str());
    }

    void Show() override {
        AnnotateForScreenReaders(form_);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    void Hide() override { ShowWindow(window, SW_HIDE); }
    bool Visible() const override { return IsWindowVisible(window) != 0; }

private:
    TForm& form_;
};

} // namespace

std::unique_ptr<TNativeForm> MakeNativeForm(TForm& form) {
    return std::make_unique<TWin32Form>(form);
}

HWND MainWindow() {
    TForm* form = Application->MainForm();
    return form ? Win32Window(*form) : nullptr;
}
