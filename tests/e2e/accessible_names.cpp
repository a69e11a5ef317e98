// Reads the Windows program's window as a screen reader does, through the
// system's accessibility interface: for each control, its role and name.
// Usage: accessible_names [CAPTION] (waits up to 30 s for the program's
// window of that caption, " Nimbrel" if none is given).
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// With a length of -1 the count includes the terminating null, which the last resize drops: "ab"
// gives 3, then 2 characters. A null text gives an empty string.
std::string Utf8(const wchar_t* text) {
    if (!text) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
    return out;
}

// Prints one line, class|role|name, asking the window's client object rather than its frame.
void Describe(HWND window) {
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        std::printf("%s|no accessible object\n", Utf8(cls).c_str());
        return;
    }
    VARIANT self;
    VariantInit(&self);
    // CHILDID_SELF asks about the object itself, not one of its simple children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    // The question mark stays when the role cannot be had or is not a number.
    wchar_t roleText[64] = L"?";
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4)
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 64);
    BSTR name = nullptr;
    // Compared with S_OK below because S_FALSE, also a success code, means there is no name.
    const HRESULT named = accessible->get_accName(self, &name);
    std::printf("%s|%s|%s\n", Utf8(cls).c_str(), Utf8(roleText).c_str(),
                named == S_OK ? Utf8(name).c_str() : "(no name)");
    SysFreeString(name);
    accessible->Release();
}

// TRUE keeps the enumeration going; EnumChildWindows also reaches the children of children.
BOOL CALLBACK EachChild(HWND window, LPARAM) {
    Describe(window);
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    const std::string caption = argc > 1 ? argv[1] : " Nimbrel";
    const std::wstring wide(caption.begin(), caption.end());
    CoInitialize(nullptr);
    HWND form = nullptr;
    // 300 tries, 100 ms apart, make the 30 s.
    for (int i = 0; i < 300 && !form; ++i) {
        form = FindWindowW(L"NimbrelForm", wide.c_str());
        if (!form) Sleep(100);
    }
    if (!form) {
        std::printf("no window\n");
        return 1;
    }
    Describe(form);
    EnumChildWindows(form, EachChild, 0);
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}
