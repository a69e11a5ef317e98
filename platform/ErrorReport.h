// The texts of the top-level error report.
#pragma once

#include <string>

// The message as the error box shows it: a full stop is appended when the
// message is not empty and its last character sorts after the full stop.
std::string ErrorBoxText(const std::string& message);

// What Ctrl+C in a message box puts on the clipboard.
std::string MessageBoxClipboardText(const std::string& caption, const std::string& text);
