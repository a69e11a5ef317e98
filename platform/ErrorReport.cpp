/*
 * Builds the error report's texts and maps its keys to actions.
 */
#include "ErrorReport.h"

std::string ErrorBoxText(const std::string& message) {
    // The unsigned cast makes bytes from 0x80 up sort after the full stop; '!' sorts before it, so
    // "Failed!" stays unchanged.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

std::string MessageBoxClipboardText(const std::string& caption, const std::string& text) {
    const std::string line = "---------------------------\n";
    return line + caption + '\n' + line + text + '\n' + line + "OK\n" + line;
}

TMessageBoxKey MessageBoxKeyAction(WORD key, TShiftState shift) {
    if (shift.Ctrl && (key == 'C' || key == vkInsert)) return TMessageBoxKey::Copy;
    if (key == vkReturn || key == vkSpace || key == vkEscape) return TMessageBoxKey::Close;
    return TMessageBoxKey::Ignore;
}
