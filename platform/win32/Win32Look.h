// Text, fonts, colours and window lookup of the Win32 backend.
#pragma once

#include "Controls.h"

#include <string>
#include <windows.h>

class TWin32Native;

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// The text of a window, UTF-8.
std::string WindowText(HWND window);

// Puts TEXT on the clipboard.
void CopyTextToClipboard(HWND owner, const std::wstring& text);

HFONT FontHandle(const TFont& font);
// The height of a line of text in FONT.
int TextHeight(const TFont& font);
HBRUSH ColorBrush(TColor color);
COLORREF ColorRef(TColor color);

// Each of the backend's windows knows its native part, and so its control.
void BindNative(HWND window, TWin32Native* native);
TWin32Native* NativeOf(HWND window);
TControl* ControlOf(HWND window);

// Routes a window's messages through PROCEDURE; the original is kept.
void Subclass(HWND window, WNDPROC procedure);
LRESULT CallOriginal(HWND window, UINT message, WPARAM w, LPARAM l);

// Answers the colour messages (WM_CTLCOLOR...) and the notifications that
// child controls send to their parent; true if it did.
bool HandleChildMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result);

// The main form's window, the owner of message boxes and shell requests.
HWND MainWindow();
