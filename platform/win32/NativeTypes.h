// What the Win32 backend's controls are natively: windows.
#pragma once

struct HWND__;
using TNativeWidget = HWND__;
using TNativeContainer = HWND__;
