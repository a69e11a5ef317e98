// The accessibility module (nimbrel-accessibility.so): everything that needs
// ATK, its bridge, GLib and D-Bus, loaded by the program only when a desktop
// offers an accessibility bus. It is built with the program and installed
// with it, and takes the layer's classes from the program itself (which
// exports its symbols for it); the program reaches it only through the one
// object below.
#pragma once

#include "Accessibility.h"
#include "BuildIdentity.h"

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

// The module's one entry point, looked up by this name, which carries the
// build's identity: a module from another build has no entry by this name.
#define NIMBREL_ENTRY_NAME_(identity) NimbrelAccessibilityModule_##identity
#define NIMBREL_ENTRY_NAME(identity) NIMBREL_ENTRY_NAME_(identity)
#define NIMBREL_ACCESSIBILITY_ENTRY NIMBREL_ENTRY_NAME(NIMBREL_BUILD_IDENTITY)
#define NIMBREL_QUOTE_(name) #name
#define NIMBREL_QUOTE(name) NIMBREL_QUOTE_(name)
#define NIMBREL_ACCESSIBILITY_ENTRY_NAME NIMBREL_QUOTE(NIMBREL_ACCESSIBILITY_ENTRY)
extern "C" TAccessibilityModule* NIMBREL_ACCESSIBILITY_ENTRY();
