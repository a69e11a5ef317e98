// The window on the desktop's accessibility bus (AT-SPI): the program's side
// of it. The tree itself is in the accessibility module, loaded only when a
// bus is offered; without one none of this does anything.
#pragma once

#include "Native.h"

#include <string>
#include <vector>

class TControl;
class TForm;
class Fl_Window;
class Fl_Button;

// Puts the shown main form on the bus, if there is one, once its window
// has drawn its first frame: loading the module and joining the bus take a
// while, which the first frame does not wait for. From then on the tree
// tells what is there then (the texts, the focus, an open error box).
void StartAccessibilityAfterFirstFrame(TForm& mainForm);
// The form's window has drawn (the window tells each time it draws).
void FormWindowDrawn(const TForm& form);
// Takes the program off the bus; before the form goes.
void StopAccessibility();

// While it lives, the open error box is on the bus: an alert with its
// message and its button.
class TAccessibleAlert {
public:
    TAccessibleAlert(Fl_Window& box, const std::string& caption, const std::string& text,
                     Fl_Button& ok);
    ~TAccessibleAlert();
    TAccessibleAlert(const TAccessibleAlert&) = delete;
    TAccessibleAlert& operator=(const TAccessibleAlert&) = delete;

    // Tells the bus the box is open (when the window joins the bus then, too).
    void Announce() const;

private:
    Fl_Window& box_;
    const std::string& caption_;
    const std::string& text_;
    Fl_Button& ok_;
    const TAccessibleAlert* outer_;
};

// While it lives, the open popup menu of OWNER is on the bus: a window
// holding a menu of its entries, the highlighted one focused.
class TAccessibleMenu {
public:
    TAccessibleMenu(Fl_Window& window, const std::vector<TMenuChoice>& choices,
                    const TControl& owner);
    ~TAccessibleMenu();
    TAccessibleMenu(const TAccessibleMenu&) = delete;
    TAccessibleMenu& operator=(const TAccessibleMenu&) = delete;

    // The entry at INDEX is highlighted now.
    void Highlighted(int index);
    // Tells the bus the menu is open (when the window joins the bus then, too).
    void Announce() const;

private:
    Fl_Window& window_;
    const std::vector<TMenuChoice>& choices_;
    const TControl& owner_;
    int highlighted_ = -1;
};
