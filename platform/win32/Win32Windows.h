// The backend's windows: each knows its native part (and so its control),
// runs through the procedures the backend subclasses it with, and hands
// what its child windows tell it to their native parts.
#pragma once

#include "Controls.h"

#include <windows.h>

class TWin32Native;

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
