// The clipboard as an X desktop keeps it. Text copied here is offered, when
// the program ends, to the desktop's clipboard manager (the freedesktop
// clipboard manager protocol: CLIPBOARD_MANAGER converted to SAVE_TARGETS),
// so that it can still be pasted once the window has gone.
#pragma once

#include <string>

// Puts the text on the clipboard (FLTK's Fl::copy) and keeps it for the
// manager.
void CopyTextToClipboard(const std::string& text);

// At the end of the program: if a clipboard manager runs and the program
// still owns the clipboard, hands its text over, answering the manager's
// requests until it says it has it, for at most a second; otherwise returns
// at once.
void HandClipboardToManager();
