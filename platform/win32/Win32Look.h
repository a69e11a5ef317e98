// Text, fonts, colours and the clipboard of the Win32 backend.
#pragma once

#include "Controls.h"

#include <string>
#include <windows.h>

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
