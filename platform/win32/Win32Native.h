// What the Win32 backend's native parts have in common: each has a window,
// which knows its control (ControlOf) and is destroyed with the part.
#pragma once

#include "Controls.h"

#include <string>

#include <windows.h>

class TWin32Native {
public:
    explicit TWin32Native(TControl& control) : control_(control) {}
    TWin32Native(const TWin32Native&) = delete;
    TWin32Native& operator=(const TWin32Native&) = delete;
    virtual ~TWin32Native();
    TControl& Control() const { return control_; }
    HWND window = nullptr;
    // Whether screen readers were told something of the window.
    bool annotated = false;

    // What a child window tells its parent, handed to the child's native
    // part: a WM_COMMAND notification CODE, a WM_NOTIFY HEADER. True if the
    // part handled it, with the message's RESULT.
    virtual bool Command(WORD /*code*/, LRESULT& /*result*/) { return false; }
    virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }

private:
    TControl& control_;
};

// Makes a child window of the system class CLS inside the parent's window,
// bound to the native part NATIVE.
HWND MakeChildWindow(TWin32Native& native, TNativeControl& parent, const wchar_t* cls, DWORD style,
                     DWORD exStyle = 0);
// Places a control's window and gives it the font the control draws its
// text in at its density (DrawFontOf; CAPTION for a face no label has).
void PlaceWindow(HWND window, TControl& control, const std::string& caption = {});
// The same with FONT, where the control is drawn in another than its own.
void PlaceWindow(HWND window, const TControl& control, const TFont& font);
// Routes a link's window's pointer messages to its TWEBLabel, and draws its
// underline where the link has its own.
void SubclassLink(HWND window);
// The font a link's window draws its text in: FONT, less its underline at a
// density whose lines are wider than a pixel, where the link draws its own
// underline as thick as they are (the font's is one pixel at any density).
TFont LinkWindowFont(TWEBLabel& link, TFont font);
class TForm;
// Names the form's fields and marks its links for screen readers; once its
// controls are all made. A window's annotations go before the window:
// ClearScreenReaderAnnotations, which does nothing for one that has none.
void AnnotateForScreenReaders(const TForm& form);
void ClearScreenReaderAnnotations(TWin32Native& native);
// The window of a control.
HWND Win32Window(const TControl& control);
