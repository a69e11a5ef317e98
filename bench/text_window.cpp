// A second baseline for the start-up benchmark: the minimal window with two
// lines of text in the converter's fonts, so that the cost of loading fonts
// (fontconfig and Xft, which the empty window never starts) is in both.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>

int main() {
    Fl_Double_Window window(360, 239, 361, 202, " Baseline");
    Fl::set_font(FL_FREE_FONT, " Liberation Sans");
    Fl::set_font(FL_FREE_FONT + 1, "BLiberation Sans");
    Fl_Box regular(8, 8, 100, 13, "Ip address:");
    regular.labelfont(FL_FREE_FONT);
    regular.labelsize(11);
    Fl_Box bold(8, 28, 100, 13, "Ip To Decimal");
    bold.labelfont(FL_FREE_FONT + 1);
    bold.labelsize(11);
    window.end();
    window.show();
    return Fl::run();
}
