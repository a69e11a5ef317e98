// The main window's native side, driven through FLTK's event dispatch: its
// frame, where its widgets are, and the input FLTK delivers (keys, the
// keypad, clicks, the clipboard, the error box); what the window decides is
// tested in layer_tests (tests/platform/Form1Test.cpp).
#include "Form1Fixture.h"

#include <FL/x.H>
#include <X11/Xutil.h>

namespace {

TEST_F(Form1Test, WindowHasTheDescribedFrameAndCannotBeResized) {
    auto* window = static_cast<Fl_Window*>(FltkWidget(*form));
    EXPECT_STREQ(window->label(), " Nimbrel");
    EXPECT_EQ(window->w(), 361);
    EXPECT_EQ(window->h(), 202);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(window), &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_TRUE(hints.flags & PMaxSize);
    EXPECT_EQ(hints.min_width, 361);
    EXPECT_EQ(hints.max_width, 361);
    EXPECT_EQ(hints.min_height, 202);
    EXPECT_EQ(hints.max_height, 202);
    EXPECT_EQ(hints.x, 360);
    EXPECT_EQ(hints.y, 239);
    // The frame offers no maximise: the Motif hints leave its function out.
    const Atom motif = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(fl_display, fl_xid(window), motif, 0, 5, False, motif, &type,
                                 &format, &count, &after, &data),
              Success);
    ASSERT_EQ(count, 5u);
    const auto* values = reinterpret_cast<unsigned long*>(data);
    EXPECT_EQ(values[1] & 16, 0u) << "maximise function";
    EXPECT_NE(values[1] & 8, 0u) << "minimise function";
    XFree(data);
}

TEST_F(Form1Test, EveryControlIsDrawnWhereItsPanelPutsItAndWithinIt) {
    auto* window = static_cast<Fl_Widget*>(FltkWidget(*form));
    for (TComponent* component : form->Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        ASSERT_NE(control, nullptr);
        const Fl_Widget* widget = FltkWidget(*control);
        EXPECT_EQ(widget->x(), control->FormLeft()) << control->Name;
        EXPECT_EQ(widget->y(), control->FormTop()) << control->Name;
        const Fl_Widget* panel =
            control->Parent() == form ? window : FltkWidget(*control->Parent());
        const int panelX = panel == window ? 0 : panel->x(),
                  panelY = panel == window ? 0 : panel->y();
        EXPECT_GE(widget->x(), panelX) << control->Name;
        EXPECT_GE(widget->y(), panelY) << control->Name;
        EXPECT_LE(widget->x() + widget->w(), panelX + panel->w()) << control->Name;
        EXPECT_LE(widget->y() + widget->h(), panelY + panel->h()) << control->Name;
    }
}

// The native focus goes where the window's focus goes: at start, by Enter
// (the keypad's too, with any modifiers held) and by Tab.
TEST_F(Form1Test, TheNativeFocusFollowsEnterTheKeypadAndTab) {
    EXPECT_EQ(Focused(), form->ip1);
    EXPECT_TRUE(HasNativeFocus(*form->ip1));
    for (TWinControl* next :
         std::vector<TWinControl*>{form->ip2, form->ip3, form->ip4, form->SpecialIp, form->ip1}) {
        Enter();
        EXPECT_EQ(Focused(), next) << next->Name;
        EXPECT_TRUE(HasNativeFocus(*next)) << next->Name;
    }
    Key(FL_KP_Enter, "\r", FL_SHIFT | FL_CTRL);
    EXPECT_EQ(Focused(), form->ip2);
    EXPECT_TRUE(HasNativeFocus(*form->ip2));
    for (TWinControl* next : std::vector<TWinControl*>{form->ip3, form->ip4, form->decimal}) {
        Tab();
        EXPECT_EQ(Focused(), next) << next->Name;
        EXPECT_TRUE(HasNativeFocus(*next)) << next->Name;
    }
    Tab(true);
    EXPECT_EQ(Focused(), form->ip4);
    EXPECT_TRUE(HasNativeFocus(*form->ip4));
    // The decimal's Enter is consumed: the keypad's types nothing either.
    Tab();
    Key(FL_KP_Enter, "\r");
    EXPECT_EQ(Focused(), form->ip);
    EXPECT_TRUE(HasNativeFocus(*form->ip));
    Key(FL_KP_Enter, "\r");
    EXPECT_EQ(Focused(), form->decimal);
    EXPECT_TRUE(HasNativeFocus(*form->decimal));
    EXPECT_EQ(form->decimal->Text(), "0");
}

TEST_F(Form1Test, EscapeDoesNotCloseTheWindowButClosingDoes) {
    Key(FL_Escape, "\x1b");
    EXPECT_TRUE(form->Visible());
    Fl::handle(FL_CLOSE, static_cast<Fl_Window*>(FltkWidget(*form)));
    EXPECT_FALSE(form->Visible());
}

TEST_F(Form1Test, ArrowKeysDoNotMoveTheFocus) {
    for (int key : {FL_Left, FL_Right, FL_Home, FL_End, FL_Page_Up, FL_Page_Down}) {
        Key(key);
        EXPECT_EQ(Focused(), form->ip1);
        EXPECT_TRUE(HasNativeFocus(*form->ip1));
    }
}

TEST_F(Form1Test, TheErrorBoxTakesTheFocusWithoutTheFieldBeingLeft) {
    Type("-");
    Type("1");
    errorBoxes.clear();
    form->ip2->SetFocus();
    ASSERT_EQ(form->ip1->Text(), "0");
    // ip2 empty, then ip1 negative: the box opens while ip1 holds -1, and
    // ip1 is not pulled into range behind it.
    Key(FL_BackSpace, "\b");
    form->ip1->SetFocus();
    Type("-");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'-' is not a valid integer value."});
    Type("1");
    ASSERT_EQ(ErrorMessages().size(), 2u);
    EXPECT_EQ(ErrorMessages()[1], "'' is not a valid integer value.");
    EXPECT_EQ(form->ip1->Text(), "-1");
    // Once it has closed, the keyboard is back in the field.
    EXPECT_EQ(Focused(), form->ip1);
    EXPECT_TRUE(HasNativeFocus(*form->ip1));
}

TEST_F(Form1Test, TheErrorBoxIsCaptionedWithTheTitleAndCopiesAsABlock) {
    Key(FL_BackSpace, "\b");
    Type("+");
    ASSERT_EQ(errorBoxes.size(), 1u);
    EXPECT_EQ(errorBoxes[0], "---------------------------\nNimbrel\n---------------------------\n"
                             "'+' is not a valid integer value.\n---------------------------\nOK\n"
                             "---------------------------\n");
}

// The buttons at the right edge: the upper half steps up, the lower half
// down, and a press focuses the box.
TEST_F(Form1Test, TheSpinButtonsStepByTheHalfPressed) {
    TSpinEdit& ip3 = *form->ip3;
    const int bx = ip3.FormLeft() + ip3.Width - 5;
    Click(bx, ip3.FormTop() + 4);
    EXPECT_EQ(ip3.Text(), "1");
    EXPECT_EQ(Focused(), &ip3);
    EXPECT_TRUE(HasNativeFocus(ip3));
    Click(bx, ip3.FormTop() + ip3.Height - 4);
    Click(bx, ip3.FormTop() + ip3.Height - 4);
    EXPECT_EQ(ip3.Text(), "0");
    EXPECT_EQ(form->SpecialIp->Text(), "0");
    // The arrow keys, as FLTK reports them.
    Key(FL_Up);
    EXPECT_EQ(ip3.Text(), "1");
    Key(FL_Down);
    EXPECT_EQ(ip3.Text(), "0");
}

// FLTK's own keys do not edit the read-only result either; its selection
// by Shift+End copies.
TEST_F(Form1Test, TheResultCannotBeEditedButCanBeCopied) {
    form->SpecialIp->SetFocus();
    Type("12");
    Key(FL_BackSpace, "\b");
    Key(FL_Delete);
    Paste("99");
    Ctrl('x');
    EXPECT_EQ(form->SpecialIp->Text(), "0");
    Key(FL_Home);
    Key(FL_End, "", FL_SHIFT);
    EXPECT_EQ(form->SpecialIp->SelText(), "0");
    Ctrl('c');
    EXPECT_EQ(Clipboard(), "0");
}

// Text pasted through the X clipboard is cut to the field's length.
TEST_F(Form1Test, APasteThroughTheClipboardIsCutToTheLength) {
    form->decimal->SetFocus();
    Paste("123456789012345");
    EXPECT_EQ(form->decimal->Text(), "1234567890");
    EXPECT_EQ(form->ip->Text(), "73.150.2.210");
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Form1Test, ClickingAFieldPlacesTheCaretWithoutSelecting) {
    Click(*form->ip2);
    EXPECT_EQ(Focused(), form->ip2);
    EXPECT_EQ(form->ip2->SelLength(), 0);
}

} // namespace
