// What the FLTK backend's controls are natively.
#pragma once

class Fl_Widget;
class Fl_Group;
using TNativeWidget = Fl_Widget;
using TNativeContainer = Fl_Group;
