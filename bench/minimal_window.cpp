// Baseline for the start-up benchmark: a minimal FLTK program that maps one
// empty window of the converter's size.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

int main() {
    Fl_Double_Window window(360, 239, 361, 202, " Baseline");
    window.end();
    window.show();
    return Fl::run();
}
