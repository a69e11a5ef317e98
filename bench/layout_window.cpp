// The start-up benchmark's main baseline: the converter's window written as a
// plain FLTK program, with the same layout, widgets of the same kinds, the
// same colours and the same two fonts, and no layer of ours in between.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Spinner.H>

namespace {

constexpr Fl_Font kRegular = FL_FREE_FONT;
constexpr Fl_Font kBold = FL_FREE_FONT + 1;
constexpr int kSize = 11;

// A group box: an etched frame with its caption over the top edge. The
// caption's width is given: measuring it would open the font before the map.
void Frame(int x, int y, int w, int h, const char* caption, int captionWidth) {
    auto* frame = new Fl_Box(FL_ENGRAVED_FRAME, x, y + 6, w, h - 6, nullptr);
    frame->color(fl_rgb_color(240, 240, 240));
    auto* title = new Fl_Box(x + 8, y, captionWidth, 13, caption);
    title->box(FL_FLAT_BOX);
    title->color(fl_rgb_color(240, 240, 240));
    title->labelfont(kBold);
    title->labelsize(kSize);
}

Fl_Box* Text(int x, int y, int w, int h, const char* text, Fl_Color color = FL_BLACK) {
    auto* box = new Fl_Box(x, y, w, h, text);
    box->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    box->labelfont(kRegular);
    box->labelsize(kSize);
    box->labelcolor(color);
    return box;
}

template <class Field> void Style(Field* field, Fl_Color color) {
    field->textfont(kRegular);
    field->textsize(kSize);
    field->color(color);
}

} // namespace

int main() {
    Fl::set_font(kRegular, " Liberation Sans");
    Fl::set_font(kBold, "BLiberation Sans");
    const Fl_Color green = fl_rgb_color(0, 128, 0), olive = fl_rgb_color(128, 128, 0);
    Fl_Double_Window window(360, 239, 361, 202, " Baseline");
    window.color(fl_rgb_color(240, 240, 240));

    Frame(0, 0, 209, 105, " Ip To Decimal ", 80);
    Text(8, 16, 60, 13, "Ip address:");
    Text(8, 61, 110, 13, "Decimal Ip address:");
    for (int i = 0; i < 4; ++i) {
        auto* spin = new Fl_Spinner(8 + 48 * i, 32, 41, 22);
        spin->range(0, 255);
        spin->value(0);
        Style(spin, green);
        if (i < 3) Text(51 + 48 * i, 39, 5, 13, ".");
    }
    auto* special = new Fl_Output(8, 75, 113, 21);
    Style(special, olive);
    special->value("0");

    Frame(208, 0, 153, 105, " Decimal To Ip ", 80);
    Text(216, 61, 60, 13, "Ip address:");
    Text(216, 16, 110, 13, "Decimal Ip address:");
    auto* ip = new Fl_Output(216, 75, 129, 21);
    Style(ip, olive);
    ip->value("0.0.0.0");
    auto* decimal = new Fl_Input(216, 32, 73, 21);
    Style(decimal, green);
    decimal->value("0");

    Frame(0, 106, 361, 95, " About ", 42);
    Text(8, 122, 345, 41,
         "Nimbrel is freeware. You may copy it and pass it on to anyone, freely and free of "
         "charge, as long as you pass it on whole and unchanged.")
        ->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    Text(8, 167, 60, 13, "Created By:");
    Text(66, 166, 158, 13, "The Nimbrel project, 2026", fl_rgb_color(0, 0, 128));
    Text(9, 181, 36, 13, "E-Mail:");
    Text(45, 181, 138, 13, "nimbrel@@example.org", fl_rgb_color(0, 0, 128));

    window.end();
    window.show();
    return Fl::run();
}
