// The desktop's density, read at start and followed while the program runs.
#pragma once

// The density that the desktop sets for its programs, in dots per inch: the
// Xft/DPI of its XSETTINGS where a settings manager publishes one (as GTK
// takes it), else the Xft.dpi resource; 96 with neither. The first call
// starts listening to both, so that no change after it is missed.
int DesktopDensity();

// Calls CHANGED with the desktop's new density whenever either source
// changes it, from the event loop; nullptr stops.
void FollowDesktopDensity(void (*changed)(int dpi));
