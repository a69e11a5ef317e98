// How the Win32 backend makes the windows of its controls.
#pragma once

#include "Controls.h"

#include <windows.h>

class TEdit;

// Makes the window of a control inside PARENT.
HWND CreateNativeWindow(TControl& control, HWND parent);
// Give an edit's and a link's window their behaviour.
HWND CreateEditWindow(TEdit& edit, HWND window);
HWND CreateLinkWindow(HWND window);

class TForm;
// Names the form's fields and marks its links for screen readers; once its
// controls are all made. The window's annotations go before the window.
void AnnotateForScreenReaders(const TForm& form);
void ClearScreenReaderAnnotations(HWND window);
