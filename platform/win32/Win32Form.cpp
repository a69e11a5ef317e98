// The form's native window.
#include "Forms.h"
#include "Win32Look.h"
#include "Win32Native.h"
#include "Win32Windows.h"

namespace {

// What the system offers for densities, where it has it: Windows 10 (1607)
// and later. Looked up at run time so that the program runs on older
// Windows too.
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Gives null where this Windows lacks the function, so callers must test the pointer before
// calling through it. GetModuleHandleW only finds the user32.dll already loaded and adds no
// reference that would need freeing.
template <class F> F User32Function(const char* name) {
    return reinterpret_cast<F>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The density of WINDOW: the system's, or that of the screen it is on where
// the system tells it (which it has by the time it is told of a change).
int WindowDensity(HWND window) {
    static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
    if (getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// The window's frame around a client area of the form's size, at its density.
RECT FrameAround(int width, int height, DWORD style, int dpi) {
    // Adjusting pushes left and top below zero: with borders of 8, a width of 400 becomes -8 to
    // 408. The window's width is therefore right minus left, 416, and not right alone.
    RECT frame{0, 0, width, height};
    static const auto adjustForDpi =
        User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, 0, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    return frame;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    TControl* control = ControlOf(window);
    TForm* form = control ? control->AsForm() : nullptr;
    LRESULT result = 0;
    if (form && HandleChildMessage(message, w, l, result)) return result;
    switch (message) {
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_ACTIVATE:
        if (form && LOWORD(w) != WA_INACTIVE && form->WindowActivated()) return 0;
        break;
    case WM_SETFOCUS:
        if (form && form->WindowActivated()) return 0;
        break;
    case WM_DPICHANGED:
        // Moved to a screen of another density: the controls and fonts take
        // it, and the window the place the system suggests, with the size
        // of the form at the density in the frame the window has there (the
        // suggested size is the window's size before, scaled, whose rounding
        // would add up over a chain of densities). A form that cannot be
        // laid out there stays as it is.
        if (form) {
            if (!form->ChangeDensity(LOWORD(w))) return 0;
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            const RECT frame = FrameAround(form->ClientWidth, form->ClientHeight,
                                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                                           WindowDensity(window));
            SetWindowPos(window, nullptr, suggested->left, suggested->top, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(window, nullptr, TRUE);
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
    // The initializer runs on the first call only, so the class is registered once however many
    // forms are made.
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
    const TForm::TFrameButtons frame = form.FrameButtons();
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (frame.minimize) style |= WS_MINIMIZEBOX;
    if (frame.maximize) style |= WS_MAXIMIZEBOX;
    if (frame.resizable) style |= WS_THICKFRAME;
    return style;
}

class TWin32Form final : public TNativeForm, public TWin32Native {
public:
    // The window starts hidden, with a placeholder size and style; Loaded gives it the real ones
    // from the form's properties.
    explicit TWin32Form(TForm& form) : TWin32Native(form), form_(form) {
        window = CreateWindowExW(0, FormClass(), L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        // Stored as a TWin32Native pointer, the type NativeOf casts back to. That base comes
        // second, so its address can differ from that of the whole object.
        BindNative(window, this);
    }

    void Loaded() override {
        const DWORD style = FormStyle(form_);
        // This replaces the whole style, WS_VISIBLE included, so it belongs before Show. The new
        // frame takes effect only with the SWP_FRAMECHANGED below.
        SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
        const RECT frame =
            FrameAround(form_.ClientWidth, form_.ClientHeight, style, form_.PixelsPerInch);
        SetWindowPos(window, nullptr, form_.Left, form_.Top, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
        SetWindowTextW(window, Wide(form_.Caption).c_str());
    }

    int ScreenDensity() const override { return WindowDensity(window); }

    void Show() override {
        AnnotateForScreenReaders(form_);
        ShowWindow(window, SW_SHOW);
        // Paints at once instead of waiting for the message loop to get to WM_PAINT.
        UpdateWindow(window);
    }
    void Hide() override { ShowWindow(window, SW_HIDE); }
    // Stays true for a minimized form, and turns false after Hide or WM_CLOSE.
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
