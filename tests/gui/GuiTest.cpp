/*
 * Drives a form from inside the process: the input helpers fill in FLTK's event fields, hand the
 * event to Fl::handle and pump the event loop, so that its effects can be checked when they
 * return. ShowForm has to come first, since the helpers aim at the form it stores. Meanwhile a
 * timer started in SetUp looks for modal windows, records and closes error boxes and answers popup
 * menus, so that a modal loop opened by an event does not block the test. TearDown stops the timer
 * before it deletes the form.
 */
#include "GuiTest.h"

#include <FL/Fl_Widget.H>
#include <FL/x.H>

#include <cstring>
#include <utility>

namespace {

// Receives pasted text: FLTK hands our own clipboard over directly.
class PasteReceiver : public Fl_Widget {
public:
    PasteReceiver() : Fl_Widget(0, 0, 0, 0) {}
    int handle(int event) override {
        if (event != FL_PASTE) return 0;
        // The length is taken from the event, so a null byte in the text does not end it.
        text.assign(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
        return 1;
    }
    void draw() override {}
    std::string text;
};

// Fl::e_text points into this string even after SendKey returns, so the text must outlive the
// caller's argument.
std::string keyText;

void SendKey(Fl_Window* window, int key, const std::string& text, int state) {
    keyText = text;
    Fl::e_keysym = key;
    Fl::e_state = state;
    Fl::e_text = keyText.data();
    Fl::e_length = static_cast<int>(keyText.size());
    Fl::handle(FL_KEYBOARD, window);
    // Move does not set the state, so a modifier left here would still be held during it.
    Fl::e_state = 0;
}

} // namespace

void GuiTest::SetUpTestSuite() {
    // The function runs once for each test suite that inherits it, but Application is shared by
    // the whole process.
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    Application->Initialize();
    // WatchForBoxes tells error boxes from menus by this title.
    Application->Title = "Nimbrel";
}

void GuiTest::SetUp() {
    Fl::add_timeout(0.01, WatchForBoxes, this);
}

void GuiTest::TearDown() {
    // The timer holds a pointer to this fixture and repeats itself, so it must be gone before the
    // fixture is.
    Fl::remove_timeout(WatchForBoxes, this);
    // The fixture owns the form given to ShowForm; if none was shown, deleting null does nothing.
    delete form_;
    form_ = nullptr;
    Pump();
}

void GuiTest::ShowForm(TForm* form) {
    form_ = form;
    form_->Show();
    // As on a desktop, the shown window has the X keyboard focus.
    Fl_Window* window = Window();
    // X refuses the input focus to a window that is not viewable, so wait until it is shown and
    // has an X id.
    while (!window->visible_r() || !fl_xid(window))
        Fl::wait(0.01);
    XSync(fl_display, False);
    XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
    XSync(fl_display, False);
    Pump();
}

Fl_Window* GuiTest::Window() const {
    return static_cast<Fl_Window*>(FltkWidget(*form_));
}

void GuiTest::Key(int key, const std::string& text, int state) {
    // An open modal window gets the key, as it would from a user.
    SendKey(Fl::modal() ? Fl::modal() : Window(), key, text, state);
    Pump();
}

void GuiTest::Type(const std::string& text) {
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        // A capital is sent as its lower-case key with Shift and the capital as text: 'Z' becomes
        // key 'z', text "Z", FL_SHIFT.
        Key(upper ? c - 'A' + 'a' : static_cast<unsigned char>(c), std::string(1, c),
            upper ? FL_SHIFT : 0);
    }
}

void GuiTest::Paste(const std::string& text) {
    // Buffer 1 is the clipboard, which Ctrl+V reads; 0 would be the selection.
    Fl::copy(text.data(), static_cast<int>(text.size()), 1);
    Ctrl('v');
}

std::string GuiTest::Clipboard() {
    PasteReceiver receiver;
    Fl::paste(receiver, 1);
    Pump();
    return receiver.text;
}

void GuiTest::Press(int x, int y, int button) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = Window()->x() + x;
    Fl::e_y_root = Window()->y() + y;
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = button == 1 ? FL_BUTTON1 : button == 2 ? FL_BUTTON2 : FL_BUTTON3;
    // Zero extra clicks, so two presses in a row never count as a double click.
    Fl::e_clicks = 0;
    Fl::e_is_click = 1;
    Fl::handle(FL_PUSH, Window());
    Pump();
}

void GuiTest::Release(int x, int y, int button) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = Window()->x() + x;
    Fl::e_y_root = Window()->y() + y;
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, Window());
    Pump();
}

void GuiTest::Move(int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = Window()->x() + x;
    Fl::e_y_root = Window()->y() + y;
    // FLTK remembers the pushed widget between press and release, and a real mouse sends drags in
    // that time.
    Fl::handle(Fl::pushed() ? FL_DRAG : FL_MOVE, Window());
    Pump();
}

void GuiTest::Pump() {
    Fl::flush();
    // Waiting 0 seconds does not block; several rounds let events caused by earlier ones arrive
    // too.
    for (int i = 0; i < 5; ++i)
        Fl::wait(0);
}

bool GuiTest::HasNativeFocus(TWinControl& control) const {
    // The focus may be on a widget nested inside the control's own, so climb the parents.
    for (Fl_Widget* w = Fl::focus(); w; w = w->parent())
        if (w == FltkWidget(control)) return true;
    return false;
}

std::vector<std::string> GuiTest::ErrorMessages() const {
    std::vector<std::string> messages;
    const std::string line = "---------------------------\n";
    for (const std::string& box : errorBoxes) {
        // line, caption, line, MESSAGE, line, OK, line
        const std::size_t second = box.find(line, line.size());
        const std::size_t start = second + line.size();
        const std::size_t end = box.find("\n" + line + "OK\n", start);
        messages.push_back(second == std::string::npos || end == std::string::npos
                               ? box
                               : box.substr(start, end - start));
    }
    return messages;
}

void GuiTest::WatchForBoxes(void* data) {
    auto* self = static_cast<GuiTest*>(data);
    Fl_Window* box = Fl::modal();
    if (box && (!box->label() || Application->Title != box->label())) {
        // Not an error box but a popup menu: pick from it as the test asked,
        // else leave it.
        self->menusSeen++;
        if (self->menuKeys.empty()) SendKey(box, FL_Escape, "\x1b", 0);
        // The keys are taken out of the list before they are sent, so they serve one menu; the
        // next gets Escape unless the test sets new ones.
        for (const int key : std::exchange(self->menuKeys, {}))
            SendKey(box, key, "", 0);
    } else if (box) {
        // Copy the box's text the way a user does, then dismiss it.
        Fl::copy("", 0, 1);
        // The clipboard was emptied just before, so a copy that fails records an empty text, not
        // an earlier one.
        SendKey(box, 'c', "\x03", FL_CTRL);
        PasteReceiver receiver;
        Fl::paste(receiver, 1);
        self->errorBoxes.push_back(receiver.text);
        SendKey(box, FL_Enter, "\r", 0);
    }
    // An FLTK timeout fires once, so each run has to ask for the next.
    Fl::repeat_timeout(0.01, WatchForBoxes, data);
}
