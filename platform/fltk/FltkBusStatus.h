// Whether the desktop has assistive technology on, as its accessibility bus
// publishes it (org.a11y.Status: IsEnabled, ScreenReaderEnabled, on the
// session bus's org.a11y.Bus at /org/a11y/bus), asked through the system's
// libdbus-1. The library is loaded when the watch starts (after the
// window's first frame), not linked: a program that is never asked loads
// none of D-Bus. The two properties are asked without waiting, answered
// while FLTK's loop runs, and their changes (PropertiesChanged) followed
// from there.
#pragma once

// Follows the desktop's status from FLTK's loop: CHANGED is called with
// the new state whenever it differs from the last one told (the first time
// once both properties have been answered; a property the bus does not
// have, or any error, counts as off). It is on while either property is.
// False if there is no session bus to ask: none in DBUS_SESSION_BUS_ADDRESS
// nor at $XDG_RUNTIME_DIR/bus, one that does not let the program in, or no
// libdbus-1 on the system. A bus that goes away says no more; what it said
// last stands.
bool WatchAccessibilityStatus(void (*changed)(bool enabled));
void StopWatchingAccessibilityStatus();
