// The accessibility module (nimbrel-accessibility.so): everything that needs
// ATK, its bridge, GLib and D-Bus, loaded by the program only when a desktop
// offers an accessibility bus. It is built with the program and installed
// with it, and takes the layer's classes from the program itself (which
// exports its symbols for it); the program reaches it only through the one
// object below.
#pragma once

#include "Accessibility.h"

#include <string>

class TForm;
class Fl_Window;
class Fl_Button;

class TAccessibilityModule : public TAccessibilityListener {
public:
    // Puts the shown main form on the bus; false if no bus answered.
    virtual bool Start(TForm& mainForm) = 0;
    // Takes the program off the bus; before the form goes.
    virtual void Stop() = 0;
    // The error box opened: an alert with its message and its button, until
    // AlertClosed.
    virtual void AlertShown(Fl_Window& box, const std::string& caption, const std::string& text,
                            Fl_Button& ok) = 0;
    virtual void AlertClosed() = 0;

protected:
    ~TAccessibilityModule() = default;
};

// The module's one entry point, looked up by this name.
#define NIMBREL_ACCESSIBILITY_ENTRY "NimbrelAccessibilityModule"
extern "C" TAccessibilityModule* NimbrelAccessibilityModule();
