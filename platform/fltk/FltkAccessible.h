// The window on the desktop's accessibility bus (AT-SPI): the program's side
// of it. The tree itself is in the accessibility module, loaded only when a
// bus is offered; without one none of this does anything.
#pragma once

#include <string>

class TForm;
class Fl_Window;
class Fl_Button;

// Puts the shown main form on the bus, if there is one.
void StartAccessibility(TForm& mainForm);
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

private:
    bool shown_;
};
