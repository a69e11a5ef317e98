// GLib's main context, served from FLTK's loop: the accessibility bridge
// talks over D-Bus through it.
#pragma once

// From now on every wait of FLTK's also waits for GLib's file descriptors
// and timeouts, and dispatches what is ready.
void ServeGlibMainContext();
void StopServingGlibMainContext();
