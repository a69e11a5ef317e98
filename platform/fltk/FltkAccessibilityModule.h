// The accessibility module (nimbrel-accessibility.so): everything that needs
// ATK, its bridge, GLib and D-Bus, loaded by the program only while the
// desktop has assistive technology on. It is built with the program and
// installed with it. The two meet only here: the program hands the module's
// entry a table of the calls the module makes (TAccessibilityHost), and the
// module hands back its one object; the controls' peers (TAccessiblePeer)
// and the listener (TAccessibilityListener) of Accessibility.h are the rest
// of what they share. The program exports nothing for the module.
#pragma once

#include "Accessibility.h"
#include "Native.h"

#include <memory>
#include <string>
#include <vector>

class TForm;
class Fl_Widget;
class Fl_Window;
class Fl_Button;

// The version of everything the two share: this header, and the peer, the
// listener and their types in Accessibility.h. Raise it with any change of
// them; a module of another version refuses the program.
inline constexpr unsigned kAccessibilityInterfaceVersion = 4;

// What the module asks of the program, about the controls it is shown.
struct TAccessibilityHost {
    // The application's title: the name of the tree's root.
    std::string (*applicationTitle)();
    TAccessibleRole (*role)(const TControl& control);
    std::string (*name)(const TControl& control);
    std::unique_ptr<TAccessiblePeer> (*createPeer)(TControl& control);
    // The controls that CONTROL holds, in their order; none for one that
    // holds none.
    std::vector<TControl*> (*children)(const TControl& control);
    // The control that has the form's focus, or nullptr.
    TControl* (*focusedControl)(const TForm& form);
    // The label that names a field, or nullptr (DescribingLabel).
    const TControl* (*describingLabel)(const TControl& field);
    // The control's widget, or nullptr.
    Fl_Widget* (*widget)(const TControl& control);
};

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
    // OWNER's popup menu opened in WINDOW: a window holding a menu of
    // ENTRIES (which stay for as long as it is open), HIGHLIGHTED the entry
    // lit or -1, until MenuClosed; the highlighted entry has the focus.
    virtual void MenuShown(Fl_Window& window, const std::vector<TMenuChoice>& entries,
                           const TControl& owner, int highlighted) = 0;
    virtual void MenuHighlighted(int index) = 0;
    virtual void MenuClosed() = 0;

protected:
    ~TAccessibilityModule() = default;
};

// The module's one entry point, looked up by this name: given the version
// of the interface the program was built with and its table (which stays
// for as long as the program runs), the module's object, or nullptr if the
// versions differ.
#define NIMBREL_ACCESSIBILITY_ENTRY_NAME "NimbrelAccessibilityEntry"
extern "C" TAccessibilityModule* NimbrelAccessibilityEntry(unsigned version,
                                                           const TAccessibilityHost* host);
