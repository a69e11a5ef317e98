// The texts of the top-level error report.
#pragma once

#include "Classes.h"

#include <string>

// The message as the error box shows it: a full stop is appended when the
// message is not empty and its last character sorts after the full stop.
std::string ErrorBoxText(const std::string& message);

// What Ctrl+C in a message box puts on the clipboard.
std::string MessageBoxClipboardText(const std::string& caption, const std::string& text);

// What a key does in the message box: Enter, Space and Escape close it
// (the OK button's work); Ctrl+C and Ctrl+Insert copy its text as a block.
enum class TMessageBoxKey { Ignore, Close, Copy };
TMessageBoxKey MessageBoxKeyAction(WORD key, TShiftState shift);
