// What the FLTK backend's native parts have in common: each is, or holds,
// a widget; a form's and a group box's hold their children's widgets.
#pragma once

#include "Controls.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

class TFltkNative {
public:
    virtual ~TFltkNative() = default;
    virtual Fl_Widget* Widget() = 0;
    // Where the children's widgets go.
    virtual Fl_Group* Group() { return nullptr; }
};

// Adds a child's new widget to the group of its parent's native part.
void AddToParent(Fl_Widget* widget, TNativeControl& parent);

// The widget of a control (the window tests look at it).
Fl_Widget* FltkWidget(const TControl& control);

// Creates a widget outside any open group (FLTK adds new widgets to the
// current group otherwise).
template <class W, class... Args> W* MakeWidget(Args&&... args) {
    Fl_Group::current(nullptr);
    W* widget = new W(std::forward<Args>(args)...);
    Fl_Group::current(nullptr);
    return widget;
}
