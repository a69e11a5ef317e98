// The main window at start and the Ip To Decimal panel, driven through
// FLTK's event dispatch.
#include "Form1Fixture.h"
#include "IpConversion.h"

#include <FL/x.H>
#include <X11/Xutil.h>

namespace {

// The first octet starts with its whole text selected. Tests below rely on that: the first Type
// replaces the "0", and the first Backspace empties the field.
TEST_F(Form1Test, StartsWithTheDescribedTextsAndTheFocusInTheFirstOctet) {
    for (TSpinEdit* octet : {form->ip1, form->ip2, form->ip3, form->ip4})
        EXPECT_EQ(octet->Text(), "0");
    EXPECT_EQ(form->SpecialIp->Text(), "0");
    EXPECT_EQ(form->decimal->Text(), "0");
    EXPECT_EQ(form->ip->Text(), "0.0.0.0");
    EXPECT_EQ(Focused(), form->ip1);
    EXPECT_TRUE(HasNativeFocus(*form->ip1));
    EXPECT_EQ(form->ip1->SelText(), "0");
}

TEST_F(Form1Test, WindowHasTheDescribedFrameAndCannotBeResized) {
    auto* window = static_cast<Fl_Window*>(FltkWidget(*form));
    EXPECT_STREQ(window->label(), " Nimbrel");
    EXPECT_EQ(window->w(), 361);
    EXPECT_EQ(window->h(), 202);
    XSizeHints hints{};
    long supplied = 0;
    // The hints are read back from the X server, so the test sees what a window manager would see.
    // Equal minimum and maximum sizes are what keep the frame from being resized.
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
    // Xlib hands back 32-bit format properties as an array of longs, even where a long has 64
    // bits, so the five items must be read as unsigned long. The second one holds the function
    // bits.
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
        // FLTK places a widget relative to its window, even inside a nested group, while a
        // window's own x() and y() are its place on the screen. So the window counts as origin 0,0
        // here and a panel as its own position.
        const int panelX = panel == window ? 0 : panel->x(),
                  panelY = panel == window ? 0 : panel->y();
        EXPECT_GE(widget->x(), panelX) << control->Name;
        EXPECT_GE(widget->y(), panelY) << control->Name;
        EXPECT_LE(widget->x() + widget->w(), panelX + panel->w()) << control->Name;
        EXPECT_LE(widget->y() + widget->h(), panelY + panel->h()) << control->Name;
    }
    // A label that sets no font of its own takes its panel's.
    EXPECT_TRUE(form->Label3->Font.Bold);
    EXPECT_FALSE(form->Label1->Font.Bold);
}

TEST_F(Form1Test, EscapeDoesNotCloseTheWindowButClosingDoes) {
    Key(FL_Escape, "\x1b");
    EXPECT_TRUE(form->Visible());
    // FL_CLOSE is the event FLTK sends when the window manager asks a window to close, so this
    // takes the same path as the frame's close button.
    Fl::handle(FL_CLOSE, static_cast<Fl_Window*>(FltkWidget(*form)));
    EXPECT_FALSE(form->Visible());
}

TEST_F(Form1Test, EnterWalksTheOctetsThenTheSelectedResultThenBack) {
    const std::vector<TWinControl*> cycle{form->ip2, form->ip3, form->ip4, form->SpecialIp,
                                          form->ip1};
    for (TWinControl* next : cycle) {
        Enter();
        EXPECT_EQ(Focused(), next) << next->Name;
        EXPECT_TRUE(HasNativeFocus(*next)) << next->Name;
    }
    // Once more to the result: its whole text is selected, ready to copy.
    for (int i = 0; i < 4; ++i)
        Enter();
    EXPECT_EQ(Focused(), form->SpecialIp);
    EXPECT_EQ(form->SpecialIp->SelText(), "0");
    Ctrl('c');
    EXPECT_EQ(Clipboard(), "0");
}

TEST_F(Form1Test, KeypadEnterWalksLikeEnter) {
    Key(FL_KP_Enter, "\r");
    EXPECT_EQ(Focused(), form->ip2);
    Key(FL_KP_Enter, "\r", FL_SHIFT | FL_CTRL);
    EXPECT_EQ(Focused(), form->ip3) << "Enter counts whatever modifiers are held";
}

TEST_F(Form1Test, TabVisitsOnlyTheInputFieldsInOrder) {
    const std::vector<TWinControl*> forward{form->ip2, form->ip3, form->ip4, form->decimal,
                                            form->ip1};
    for (TWinControl* next : forward) {
        Tab();
        EXPECT_EQ(Focused(), next) << next->Name;
        EXPECT_TRUE(HasNativeFocus(*next)) << next->Name;
        // Comparing the selection's length with the text's length holds whatever the field
        // contains, here "0" and so 1.
        EXPECT_EQ(static_cast<TEdit*>(next)->SelLength(),
                  static_cast<int>(static_cast<TEdit*>(next)->Text().size()))
            << "entering by Tab selects the whole text";
    }
    const std::vector<TWinControl*> backward{form->decimal, form->ip4, form->ip3, form->ip2,
                                             form->ip1};
    for (TWinControl* next : backward) {
        Tab(true);
        EXPECT_EQ(Focused(), next) << next->Name;
    }
    // From a result field, Tab goes on to the next input field.
    form->SpecialIp->SetFocus();
    // The result fields are no Tab stops but still have a place in the order: forward from
    // SpecialIp comes decimal, and backward from ip comes ip4, not decimal.
    Tab();
    EXPECT_EQ(Focused(), form->decimal);
    form->ip->SetFocus();
    Tab(true);
    EXPECT_EQ(Focused(), form->ip4);
}

TEST_F(Form1Test, ArrowKeysDoNotMoveTheFocus) {
    for (int key : {FL_Left, FL_Right, FL_Home, FL_End, FL_Page_Up, FL_Page_Down}) {
        Key(key);
        EXPECT_EQ(Focused(), form->ip1);
        EXPECT_TRUE(HasNativeFocus(*form->ip1));
    }
}

TEST_F(Form1Test, OctetsGiveTheirDecimalForm) {
    struct Case {
        const char* octets[4];
        const char* decimal;
    };
    for (const Case& c :
         {Case{{"192", "168", "1", "1"}, "3232235777"},
          Case{{"255", "255", "255", "255"}, "4294967295"}, Case{{"0", "0", "0", "0"}, "0"}}) {
        TSpinEdit* fields[4] = {form->ip1, form->ip2, form->ip3, form->ip4};
        for (int i = 0; i < 4; ++i)
            Retype(*fields[i], c.octets[i]);
        EXPECT_EQ(form->SpecialIp->Text(), c.decimal);
    }
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Form1Test, AnOctetAbove255EmptiesTheResultAndIsPulledBackOnLeaving) {
    // Entering ip2 by Enter selects its "0", so the first digit typed replaces it instead of
    // following it.
    form->ip1->SetFocus();
    Enter();
    ASSERT_EQ(Focused(), form->ip2);
    Type("3");
    // The second octet weighs 65536: 3 gives 196608 and 30 gives 1966080. At 300 the handler
    // empties the result and raises no error.
    EXPECT_EQ(form->SpecialIp->Text(), "196608");
    Type("0");
    EXPECT_EQ(form->SpecialIp->Text(), "1966080");
    Type("0");
    EXPECT_EQ(form->ip2->Text(), "300");
    EXPECT_EQ(form->SpecialIp->Text(), "");
    // Leaving the field pulls 300 back to 255. That change has to run the handler again, or the
    // result would stay empty instead of showing 255*65536 = 16711680.
    Enter();
    EXPECT_EQ(Focused(), form->ip3);
    EXPECT_EQ(form->ip2->Text(), "255");
    EXPECT_EQ(form->SpecialIp->Text(), "16711680");
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Form1Test, AnEmptiedFieldEmptiesTheResultAndEditingAnotherReportsIt) {
    // An empty field is no error to its own handler, which just empties the result. The handler of
    // another octet has to convert all four, and there the empty text fails.
    form->ip3->SetFocus();
    Key(FL_BackSpace, "\b");
    EXPECT_EQ(form->ip3->Text(), "");
    EXPECT_EQ(form->SpecialIp->Text(), "");
    EXPECT_TRUE(errorBoxes.empty());
    Click(*form->ip1);
    EXPECT_EQ(form->ip3->Text(), "") << "leaving an empty field does not put 0 into it";
    // The click placed the caret without selecting, so End puts it behind the "0" and the 5 makes
    // "05".
    Key(FL_End);
    Type("5");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'' is not a valid integer value."});
    // A failed conversion leaves the result as it was, and that was already empty.
    EXPECT_EQ(form->SpecialIp->Text(), "");
    EXPECT_EQ(form->ip1->Text(), "05");
    // Afterwards the focus is where it was and the program goes on.
    EXPECT_EQ(Focused(), form->ip1);
    EXPECT_TRUE(HasNativeFocus(*form->ip1));
    Retype(*form->ip3, "7");
    // "05" counts as 5: 5*16777216 + 7*256 = 83887872.
    EXPECT_EQ(form->SpecialIp->Text(), "83887872");
}

TEST_F(Form1Test, ALoneSignIsAConversionError) {
    form->ip4->SetFocus();
    Key(FL_BackSpace, "\b");
    Type("-");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'-' is not a valid integer value."});
    EXPECT_EQ(form->SpecialIp->Text(), "");
    EXPECT_EQ(form->ip4->Text(), "-");
    // Only a text that converts can be pulled into range, so the "-" survives the loss of focus
    // and raises no second box.
    Tab();
    EXPECT_EQ(form->ip4->Text(), "-") << "text that is not an integer is left on leaving";
}

TEST_F(Form1Test, ANegativeOctetCountsUntilTheFieldIsLeft) {
    // The "-" replaces the selected "0" and raises the one box checked below. With the "1" the
    // text converts, and as only values above 255 empty the result, -1 counts as -1*16777216.
    Type("-");
    Type("1");
    EXPECT_EQ(form->ip1->Text(), "-1");
    EXPECT_EQ(form->SpecialIp->Text(), "-16777216");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'-' is not a valid integer value."});
    // Leaving pulls -1 up to the minimum 0, and the result follows.
    Tab();
    EXPECT_EQ(form->ip1->Text(), "0");
    EXPECT_EQ(form->SpecialIp->Text(), "0");
}

TEST_F(Form1Test, TheErrorBoxTakesTheFocusWithoutTheFieldBeingLeft) {
    Type("-");
    Type("1");
    // The "-" typed first has already raised a box; dropping it lets the counts below start from
    // zero.
    errorBoxes.clear();
    form->ip2->SetFocus();
    ASSERT_EQ(form->ip1->Text(), "0");
    // ip2 empty, then ip1 negative: the box opens while ip1 holds -1, and
    // ip1 is not pulled into range behind it.
    Key(FL_BackSpace, "\b");
    form->ip1->SetFocus();
    Type("-");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'-' is not a valid integer value."});
    // The field being edited is converted first, so the "-" was reported for itself. Now -1
    // converts and the empty ip2 is what fails. Had the box's taking the focus counted as leaving
    // ip1, its text would be "0" afterwards.
    Type("1");
    ASSERT_EQ(ErrorMessages().size(), 2u);
    EXPECT_EQ(ErrorMessages()[1], "'' is not a valid integer value.");
    EXPECT_EQ(form->ip1->Text(), "-1");
    EXPECT_EQ(Focused(), form->ip1);
}

TEST_F(Form1Test, TheErrorBoxIsCaptionedWithTheTitleAndCopiesAsABlock) {
    Key(FL_BackSpace, "\b");
    Type("+");
    ASSERT_EQ(errorBoxes.size(), 1u);
    EXPECT_EQ(errorBoxes[0], "---------------------------\nNimbrel\n---------------------------\n"
                             "'+' is not a valid integer value.\n---------------------------\nOK\n"
                             "---------------------------\n");
}

// Steps stop at 0 and 255 without wrapping round and without an error.
TEST_F(Form1Test, ArrowKeysAndButtonsStepWithinTheBounds) {
    Key(FL_Down);
    EXPECT_EQ(form->ip1->Text(), "0");
    Key(FL_Up);
    EXPECT_EQ(form->ip1->Text(), "1");
    EXPECT_EQ(form->SpecialIp->Text(), "16777216");
    form->ip4->SetFocus();
    Type("255");
    Key(FL_Up);
    EXPECT_EQ(form->ip4->Text(), "255");
    Type("9"); // a full field takes no fourth character
    EXPECT_EQ(form->ip4->Text(), "255");
    // The buttons at the right edge: upper half steps up, lower half down.
    TSpinEdit& ip3 = *form->ip3;
    // Five pixels in from the right edge lies within the strip of the two buttons, beside the edit
    // part.
    const int bx = ip3.FormLeft() + ip3.Width - 5;
    Click(bx, ip3.FormTop() + 4);
    EXPECT_EQ(ip3.Text(), "1");
    EXPECT_EQ(Focused(), &ip3) << "a button press focuses its box";
    EXPECT_EQ(form->ip4->Text(), "255");
    // The first click takes 1 down to 0 and the second must stay there. The result is then
    // 1*16777216 + 0 + 0 + 255 = 16777471.
    Click(bx, ip3.FormTop() + ip3.Height - 4);
    Click(bx, ip3.FormTop() + ip3.Height - 4);
    EXPECT_EQ(ip3.Text(), "0");
    EXPECT_EQ(form->SpecialIp->Text(), "16777471");
}

// An empty text counts as 0, so one step up gives 1. A number out of range is stepped and then
// limited: 300 becomes 301 and ends as 255.
TEST_F(Form1Test, SteppingFromTextThatIsNotANumberStartsAtTheMinimum) {
    Key(FL_BackSpace, "\b");
    EXPECT_EQ(form->ip1->Text(), "");
    Key(FL_Up);
    EXPECT_EQ(form->ip1->Text(), "1");
    Retype(*form->ip1, "300");
    Key(FL_Up);
    EXPECT_EQ(form->ip1->Text(), "255");
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Form1Test, OctetFieldsRefuseCharactersOtherThanDigitsSignsAndTheSeparator) {
    Key(FL_BackSpace, "\b");
    // None of the four characters arrives, the blank and the comma included. The separator let
    // through is the point, which alone is not an integer and so raises the box.
    Type("a ,x");
    EXPECT_EQ(form->ip1->Text(), "");
    EXPECT_TRUE(errorBoxes.empty());
    Type(".");
    EXPECT_EQ(form->ip1->Text(), ".");
    ASSERT_EQ(ErrorMessages(), std::vector<std::string>{"'.' is not a valid integer value."});
}

TEST_F(Form1Test, TheResultCannotBeEditedButCanBeCopied) {
    for (int i = 0; i < 4; ++i)
        Enter();
    ASSERT_EQ(Focused(), form->SpecialIp);
    Type("12");
    Key(FL_BackSpace, "\b");
    Key(FL_Delete);
    Paste("99");
    Ctrl('x');
    EXPECT_EQ(form->SpecialIp->Text(), "0");
    // Moving and selecting by keys still work in the read-only field. Paste left "99" on the
    // clipboard, so finding "0" there shows that the text came from the field.
    Key(FL_Home);
    Key(FL_End, "", FL_SHIFT);
    EXPECT_EQ(form->SpecialIp->SelText(), "0");
    Ctrl('c');
    EXPECT_EQ(Clipboard(), "0");
    Enter();
    EXPECT_EQ(Focused(), form->ip1);
}

// Tab and Enter select the whole text on entry; a click must not, or the next key typed would
// replace the octet.
TEST_F(Form1Test, ClickingAFieldPlacesTheCaretWithoutSelecting) {
    Click(*form->ip2);
    EXPECT_EQ(Focused(), form->ip2);
    EXPECT_EQ(form->ip2->SelLength(), 0);
}

} // namespace
