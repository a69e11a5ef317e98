// The loader's errors for classes, properties and handlers it does not know,
// and the form at the screen's density.
#include "FormDescription.h"
#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TestBackend.h"
#include "TestMeter.h"
#include "WebLabel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds small forms from description text and checks what the loader makes of them: an error
// naming a line, or a form with its properties, events and lengths in place. Refusals are kept in
// tables of Broken, which ExpectRefused runs by constructing a TTestForm from each text.
// Successful loads read the controls back through FindComponent, and the events they raise are
// noted in the form's own list. The density of the shared test desktop decides how lengths are
// scaled, so it has to be set before a form is constructed. Two control classes are registered at
// start-up so that the loader can also be tried on kinds outside the platform.
struct Broken {
    const char* text;
    int line;
    // A part of the message, not the whole of it: it is searched for in what().
    const char* says;
};

// A form with handlers of each kind, two of them alike, built from a
// description given by the test. Each handler notes its name when it runs.
class TTestForm : public TForm {
    FORM_CLASS(TTestForm)

public:
    TTestForm(TComponent* owner, const std::string& description) : TForm(owner) {
        // Has to be called from this class's constructor, not from TForm's: virtual calls reach
        // TTestForm::FindHandler only once the base is constructed.
        LoadFromDescription(description);
    }
    std::optional<TEventHandler> FindHandler(const std::string& name) override {
        // Built once and shared by every TTestForm. It holds pointers to methods and no object,
        // which is why the lookup is also given this. One map takes the three signatures, so a
        // handler of the wrong kind is found by name and refused for its type.
        static const std::map<std::string, THandlerMethod<TTestForm>> handlers{
            {"Changed", &TTestForm::Changed},   {"OtherChanged", &TTestForm::OtherChanged},
            {"KeyDown", &TTestForm::KeyDown},   {"OtherKeyDown", &TTestForm::OtherKeyDown},
            {"KeyPress", &TTestForm::KeyPress},
        };
        return FindHandlerIn(handlers, this, name);
    }
    // Changed and OtherChanged share a signature, so a binding to the wrong one of them would pass
    // the type check and show only in the name noted. The two key-down handlers are paired for the
    // same reason.
    void Changed(TObject* sender) { Ran("Changed", sender); }
    void OtherChanged(TObject* sender) { Ran("OtherChanged", sender); }
    void KeyDown(TObject* sender, WORD&, TShiftState) { Ran("KeyDown", sender); }
    void OtherKeyDown(TObject* sender, WORD&, TShiftState) { Ran("OtherKeyDown", sender); }
    void KeyPress(TObject* sender, char&) { Ran("KeyPress", sender); }
    // One entry per call, in the order of the calls: the handler's name, a space and the sender's
    // name, as in "OtherChanged a".
    std::vector<std::string> ran;

private:
    void Ran(const char* handler, TObject* sender) {
        // The cast is unchecked: a sender must be a TComponent and not null.
        ran.push_back(std::string(handler) + " " + static_cast<TComponent*>(sender)->Name);
    }
};

class LoaderTest : public testing::Test {
protected:
    // The desktop outlives a test, and some tests leave its density at 192. A form built after
    // them would be scaled by it, and the expected numbers below would not hold.
    void SetUp() override { Desktop().Clear(); }
    void TearDown() override { Desktop().Clear(); }
};

// Each description is refused, naming its line and what is wrong there.
template <std::size_t N> void ExpectRefused(const Broken (&cases)[N]) {
    for (const Broken& c : cases) {
        try {
            // The constructor does the loading, so a refusal leaves it as an exception and the
            // next line is reached only if the text was accepted.
            TTestForm form(Application, c.text);
            // A failure that does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EDescriptionError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << "\n" << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoaderTest, RefusesWhatItDoesNotKnow) {
    // The two range cases lie one step outside a 32-bit int: 2147483648 above its maximum,
    // -2147483649 below its minimum. The second control named 'a' is reported at its own line, 4,
    // not at the first one's.
    const Broken cases[] = {
        {"object F: TForm1\nend", 1, "of class 'TForm1', not TTestForm"},
        {"object F: TTestForm\n  object a: TButton\n  end\nend", 2, "unknown class 'TButton'"},
        {"object F: TTestForm\n  object a: TEdit\n    Colour = clRed\n  end\nend", 3,
         "unknown property 'Colour' of TEdit"},
        {"object F: TTestForm\n  object a: TEdit\n    OnChange = Missing\n  end\nend", 3,
         "no handler 'Missing' in TTestForm"},
        {"object F: TTestForm\n  object a: TEdit\n    OnChange = KeyDown\n  end\nend", 3,
         "handler 'KeyDown' does not fit 'OnChange'"},
        {"object F: TTestForm\n  object a: TLabel\n    OnChange = Changed\n  end\nend", 3,
         "unknown event 'OnChange' of TLabel"},
        {"object F: TTestForm\n  object a: TEdit\n    Left = 'x'\n  end\nend", 3,
         "'Left' needs a number"},
        {"object F: TTestForm\n  object a: TEdit\n    Left = 2147483648\n  end\nend", 3,
         "'Left' is out of range"},
        {"object F: TTestForm\n  object a: TEdit\n    MaxLength = -2147483649\n  end\nend", 3,
         "'MaxLength' is out of range"},
        {"object F: TTestForm\n  object a: TEdit\n    Color = clPlaid\n  end\nend", 3,
         "needs a colour"},
        {"object F: TTestForm\n  object a: TEdit\n    ReadOnly = Yes\n  end\nend", 3,
         "needs True or False"},
        {"object F: TTestForm\n  object a: TEdit\n  end\n  object a: TLabel\n  end\nend", 4,
         "a second control named 'a'"},
        {"object F: TTestForm\n  object a: TEdit\n    object b: TLabel\n    end\n  end\nend", 3,
         "TEdit 'a' cannot hold controls"},
        {"object F: TTestForm\n  object a: TLabel\n    Font.Style = [fsWavy]\n  end\nend", 3,
         "unknown font style 'fsWavy'"},
        {"object F: TTestForm\n  object a: TWEBLabel\n    UsePopup = True\n  end\nend", 3,
         "'UsePopup' cannot be True"},
        {"object F: TTestForm\n  object a: TWEBLabel\n    Cursor = crCross\n  end\nend", 3,
         "'Cursor' needs crHandPoint or crDefault"},
    };
    ExpectRefused(cases);
}

TEST_F(LoaderTest, BindsEachEventToTheNamedHandler) {
    TTestForm form(Application, "object F: TTestForm\n"
                                "  object a: TEdit\n"
                                "    OnChange = OtherChanged\n"
                                "    OnKeyDown = KeyDown\n"
                                "    OnKeyPress = KeyPress\n"
                                "  end\n"
                                "  object b: TSpinEdit\n"
                                "    OnChange = Changed\n"
                                "    OnKeyDown = OtherKeyDown\n"
                                "  end\n"
                                "end");
    for (const char* name : {"a", "b"}) {
        // The cast also finds b, as a TSpinEdit is a TEdit. A missing name gives null and stops
        // the test at the next line.
        auto* edit = dynamic_cast<TEdit*>(form.FindComponent(name));
        ASSERT_NE(edit, nullptr);
        // Variables, not literals, because the key handlers take them by reference.
        WORD key = 'K';
        char ch = 'k';
        if (edit->OnChange) edit->OnChange(edit);
        if (edit->OnKeyDown) edit->OnKeyDown(edit, key, {});
        // The description gives b no OnKeyPress, so its event is empty and is not called: five
        // entries are expected, not six.
        if (edit->OnKeyPress) edit->OnKeyPress(edit, ch);
    }
    EXPECT_EQ(form.ran, (std::vector<std::string>{"OtherChanged a", "KeyDown a", "KeyPress a",
                                                  "Changed b", "OtherKeyDown b"}));
}

// Neither the group nor the spin box gives a font, so the spin box's height of -11 has to come
// from the form. Odd lengths such as 361 and 75 leave fractions at 120 and 144, which shows the
// rounding.
const char* const kScaledForm = R"(object F: TTestForm
  Left = 360
  Top = 239
  ClientWidth = 361
  ClientHeight = 202
  Font.Height = -11
  object box: TGroupBox
    Width = 209
    Height = 105
    object spin: TSpinEdit
      Left = 8
      Top = 75
      Width = 113
      Height = 21
      MaxLength = 10
      MaxValue = 32
      Increment = 3
      TabOrder = 2
    end
  end
end
)";

// Positions, sizes and font heights, the parent's font taken once; what is
// not a length stays as the description gives it.
TEST_F(LoaderTest, ScalesEveryLengthOnceToTheScreensDensity) {
    struct Case {
        int dpi;
        int form[5]; // Left, Top, ClientWidth, ClientHeight, Font.Height
        int box[2];  // Width, Height
        int spin[5]; // Left, Top, Width, Height, Font.Height
    };
    // Each length is multiplied by dpi / 96 and rounded to the nearest, halves away from zero: at
    // 120, 75 gives 93.75 and so 94, and 202 gives 252.5 and so 253; at 144, -11 gives -16.5 and
    // so -17.
    const Case cases[] = {
        {96, {360, 239, 361, 202, -11}, {209, 105}, {8, 75, 113, 21, -11}},
        {120, {450, 299, 451, 253, -14}, {261, 131}, {10, 94, 141, 26, -14}},
        {144, {540, 359, 542, 303, -17}, {314, 158}, {12, 113, 170, 32, -17}},
        {192, {720, 478, 722, 404, -22}, {418, 210}, {16, 150, 226, 42, -22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Desktop().density = c.dpi;
        TTestForm form(Application, kScaledForm);
        EXPECT_EQ(form.PixelsPerInch, c.dpi);
        const int formLengths[] = {form.Left, form.Top, form.ClientWidth, form.ClientHeight,
                                   form.Font.Height};
        // Compares as many values as formLengths holds, so that list and Case::form must keep the
        // same length and order.
        EXPECT_TRUE(std::equal(std::begin(formLengths), std::end(formLengths), c.form));
        auto* box = dynamic_cast<TGroupBox*>(form.FindComponent("box"));
        auto* spin = dynamic_cast<TSpinEdit*>(form.FindComponent("spin"));
        ASSERT_TRUE(box && spin);
        EXPECT_EQ(box->Width, c.box[0]);
        EXPECT_EQ(box->Height, c.box[1]);
        // The font height shows a second scaling: at 144, -11 scaled once is -17, while scaling
        // that again would give -26.
        const int spinLengths[] = {spin->Left, spin->Top, spin->Width, spin->Height,
                                   spin->Font.Height};
        EXPECT_TRUE(std::equal(std::begin(spinLengths), std::end(spinLengths), c.spin));
        EXPECT_EQ(spin->MaxLength, 10);
        EXPECT_EQ(spin->MaxValue, 32);
        EXPECT_EQ(spin->Increment, 3);
        EXPECT_EQ(spin->TabOrder, 2);
    }
}

TEST_F(LoaderTest, ALengthThatTheDensityTakesOutOfRangeIsRefusedWithItsLine) {
    Desktop().density = 192;
    const Broken cases[] = {
        {"object F: TTestForm\n  object a: TEdit\n    Width = 2000000000\n  end\nend", 3,
         "'Width' is out of range"},
        // The parent's font, where the child takes it.
        {"object F: TTestForm\n  Font.Height = -1500000000\n  object a: TLabel\n  end\nend", 2,
         "'Font.Height' is out of range"},
        {"object F: TTestForm\n  ClientHeight = 1073741824\nend", 2,
         "'ClientHeight' is out of range"},
    };
    ExpectRefused(cases);
}

// The window moved to a screen of another density.
TEST_F(LoaderTest, ChangingTheDensityScalesAllOrNothing) {
    // Built at the cleared desktop's 96, from which the sizes below follow: 361 * 144 / 96 is
    // 541.5, rounded to 542.
    TTestForm form(Application, kScaledForm);
    auto* spin = dynamic_cast<TSpinEdit*>(form.FindComponent("spin"));
    ASSERT_TRUE(spin);
    EXPECT_TRUE(form.ChangeDensity(144));
    EXPECT_EQ(form.PixelsPerInch, 144);
    // The window keeps its place.
    EXPECT_EQ(form.Left, 360);
    EXPECT_EQ(form.ClientWidth, 542);
    EXPECT_EQ(spin->Top, 113);
    EXPECT_EQ(spin->Font.Height, -17);

    // Going from 144 to 192 would make this 2266666666, more than an int holds.
    spin->Width = 1700000000;
    EXPECT_FALSE(form.ChangeDensity(192));
    EXPECT_EQ(form.PixelsPerInch, 144);
    // These lengths would have fitted at 192. That they stand as they were shows that one length
    // out of range keeps all the others from being changed.
    EXPECT_EQ(form.ClientWidth, 542);
    EXPECT_EQ(spin->Top, 113);
    EXPECT_EQ(spin->Width, 1700000000);
}

// A label's font and its lines, measured once and kept, are measured anew
// when the density, its face, its caption or its width change (this
// backend's text is 6 pixels a character in any font). Calibrated by keeping
// them whatever changed: each change below failed.
TEST_F(LoaderTest, ALabelIsMeasuredAnewWhenWhatItWasMeasuredForChanges) {
    TTestForm form(Application, R"(object F: TTestForm
  Font.Height = -11
  object notice: TLabel
    Width = 60
    AutoSize = False
    WordWrap = True
    Caption = 'aaaa bbbb cccc'
  end
end
)");
    auto* notice = dynamic_cast<TLabel*>(form.FindComponent("notice"));
    ASSERT_TRUE(notice);
    using TLines = std::vector<std::string>;
    EXPECT_EQ(notice->WrappedLines(), (TLines{"aaaa bbbb", "cccc"}));
    notice->Caption = "aaaa bbbb cccc dd";
    EXPECT_EQ(notice->WrappedLines(), (TLines{"aaaa bbbb", "cccc dd"}));
    notice->Width = 200;
    EXPECT_EQ(notice->WrappedLines(), (TLines{"aaaa bbbb cccc dd"}));
    ASSERT_TRUE(form.ChangeDensity(144));
    EXPECT_EQ(notice->DrawFont().Height, -17);
    ASSERT_TRUE(form.ChangeDensity(192));
    EXPECT_EQ(notice->DrawFont().Height, -22);
    notice->Font.Height = -30;
    EXPECT_EQ(notice->DrawFont().Height, -30);
}

// A line that fits the label's width exactly stays on one line (this
// backend's text is 6 pixels a character: "aaaa bbbb" is 54 wide).
TEST_F(LoaderTest, ALineThatFitsExactlyIsNotWrapped) {
    TTestForm form(Application, R"(object F: TTestForm
  object notice: TLabel
    Width = 54
    AutoSize = False
    WordWrap = True
    Caption = 'aaaa bbbb cccc'
  end
end
)");
    auto* notice = dynamic_cast<TLabel*>(form.FindComponent("notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->WrappedLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    notice->Width = 53;
    EXPECT_EQ(notice->WrappedLines(), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
}

// The face and height that text is drawn in at a density.
struct TFaceAt {
    int dpi;
    std::string face;
    int height;
};

// A raster face is kept at a height it has; at any other its outline face
// stands in, for labels, fields and group box captions alike, and for the
// widths at 96 too. Calibrated by keeping the raster face at every height:
// the heights it has not failed.
TEST_F(LoaderTest, TheOutlineFaceStandsInWhereTheRasterFaceHasNoSuchSize) {
    Desktop().rasterFaces["MS Sans Serif"] = {11, 22};
    TTestForm form(Application, R"(object F: TTestForm
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object box: TGroupBox
    Caption = 'Box'
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    object label: TLabel
      Caption = 'Label'
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
    end
    object field: TEdit
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
    end
  end
end
)");
    auto* label = dynamic_cast<TLabel*>(form.FindComponent("label"));
    auto* field = dynamic_cast<TControl*>(form.FindComponent("field"));
    auto* box = dynamic_cast<TGroupBox*>(form.FindComponent("box"));
    ASSERT_TRUE(label && field && box);
    const TFaceAt cases[] = {
        {96, "MS Sans Serif", -11},
        {144, "Microsoft Sans Serif", -17},
        {192, "MS Sans Serif", -22},
        {120, "Microsoft Sans Serif", -14},
    };
    for (const auto& c : cases) {
        // Each from 96, where the heights are whole.
        ASSERT_TRUE(form.ChangeDensity(96));
        ASSERT_TRUE(form.ChangeDensity(c.dpi));
        for (const TFont& font :
             {label->DrawFont(), DrawFontOf(*field), DrawFontOf(*box, box->Caption)}) {
            EXPECT_EQ(font.Name, c.face) << "at " << c.dpi << " dpi";
            EXPECT_EQ(font.Height, c.height) << "at " << c.dpi << " dpi";
        }
        EXPECT_TRUE(DrawFontOf(*box, box->Caption).Bold);
    }
}

// A screen whose raster face lacks its 96 height, as the denser screens'
// fonts do: the face standing in is wider there than the raster face was
// where the window was laid out (7 pixels a character at 11, 6 at 10, as
// the description's widths say). The notice still breaks where it breaks at
// 96, in the stand-in at the height at which it is as wide as the labels'
// described widths; and the drawn font keeps within 1.05 times the widths
// at 96, scaled: at 120 the raster face's 13 is 1.17 times them, the
// stand-in's 14 is 1.33 times. Calibrated by breaking the lines in the
// stand-in at 11 (three lines at every density), and by leaving the widths
// unchecked (the stand-in's 14 at 120, its 17 at 144): each failed. On a
// screen of 96 of such a system (a second monitor), the stand-in at the
// described widths' height is drawn; calibrated with it at 11, which broke
// the notice into three lines.
TEST_F(LoaderTest, AStandInFaceTakesTheWidthsTheDescriptionGives) {
    Desktop().rasterFaces["MS Sans Serif"] = {13, 16};
    Desktop().characterWidths["MS Sans Serif"] = [](int size) { return (size * 6 + 5) / 11; };
    Desktop().characterWidths["Microsoft Sans Serif"] = [](int size) {
        return (size * 6 + 5) / 10;
    };
    const TFaceAt cases[] = {
        {96, "Microsoft Sans Serif", -10},
        {120, "MS Sans Serif", -13},
        {144, "MS Sans Serif", -16},
        {192, "Microsoft Sans Serif", -20},
    };
    for (const auto& c : cases) {
        Desktop().density = c.dpi;
        TTestForm form(Application, R"(object F: TTestForm
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object label: TLabel
    Width = 54
    Caption = 'aaaa bbbb'
  end
  object notice: TLabel
    Top = 20
    Width = 60
    AutoSize = False
    WordWrap = True
    Caption = 'aaaa bbbb cccc'
  end
end
)");
        auto* label = dynamic_cast<TLabel*>(form.FindComponent("label"));
        auto* notice = dynamic_cast<TLabel*>(form.FindComponent("notice"));
        ASSERT_TRUE(label && notice);
        EXPECT_EQ(notice->WrappedLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}))
            << "at " << c.dpi << " dpi";
        EXPECT_EQ(label->DrawFont().Name, c.face) << "at " << c.dpi << " dpi";
        EXPECT_EQ(label->DrawFont().Height, c.height) << "at " << c.dpi << " dpi";
    }
}

// A label and the control beside it as far apart as lengths go: the gap
// between them is reckoned without overflowing (the sanitizer build caught
// the int it was reckoned in at first), and the label keeps its font.
TEST_F(LoaderTest, AGapAsWideAsLengthsGoIsReckonedWhole) {
    Desktop().density = 120;
    TTestForm form(Application, R"(object F: TTestForm
  Font.Height = -11
  object label: TLabel
    Left = -1000000000
    Caption = 'a'
  end
  object beside: TLabel
    Left = 1000000000
    Caption = 'b'
  end
end
)");
    auto* label = dynamic_cast<TLabel*>(form.FindComponent("label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->DrawFont().Height, -14);
}

TEST_F(LoaderTest, ANewControlKindTakesItsPropertiesEventsAndLengthsFromItsDescriptor) {
    Desktop().density = 192;
    TTestForm form(Application, "object F: TTestForm\n"
                                "  object first: TLabel\n"
                                "    Caption = 'Level:'\n"
                                "  end\n"
                                "  object m: TTestMeter\n"
                                "    Left = 10\n"
                                "    Position = 7\n"
                                "    Thickness = 3\n"
                                "    Caption = 'Level'\n"
                                "    Color = clRed\n"
                                "    OnFull = Changed\n"
                                "  end\n"
                                "end");
    TComponent* found = form.FindComponent("m");
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found->AsControl(), nullptr);
    TControl& control = *found->AsControl();
    ASSERT_EQ(&control.Descriptor(), &TTestMeter::Class());
    auto& meter = static_cast<TTestMeter&>(control);
    EXPECT_STREQ(meter.ClassName(), "TTestMeter");
    // Its own length and its base class's are scaled; a plain number is not.
    EXPECT_EQ(meter.Thickness, 6);
    EXPECT_EQ(meter.Left, 20);
    EXPECT_EQ(meter.Position, 7);
    EXPECT_EQ(meter.Color, clRed);
    ASSERT_TRUE(meter.OnFull);
    meter.OnFull(&meter);
    EXPECT_EQ(form.ran, std::vector<std::string>{"Changed m"});
    // Its role comes from its descriptor; its peer tells its value.
    const std::unique_ptr<TAccessiblePeer> peer = meter.CreateAccessiblePeer();
    EXPECT_EQ(peer->Name(), "Level");
    EXPECT_EQ(peer->Role(), TAccessibleRole::Meter);
    ASSERT_TRUE(peer->Value());
    EXPECT_EQ(peer->Value()->current, 7);
    EXPECT_EQ(peer->Value()->maximum, 10);
    // Its native part, the test backend's, was told its position.
    EXPECT_EQ(MeterState(meter).position, 7);
    EXPECT_EQ(MeterState(meter).maximum, 10);
    form.ran.clear();
    meter.SetPosition(12);
    EXPECT_EQ(meter.Position, 10);
    EXPECT_EQ(MeterState(meter).position, 10);
    meter.SetPosition(-3);
    EXPECT_EQ(MeterState(meter).position, 0);
    EXPECT_EQ(form.ran, std::vector<std::string>{"Changed m"}) << "full once";

    const Broken cases[] = {
        {"object F: TTestForm\n  object a: TTestMeter\n    Text = 'x'\n  end\nend", 3,
         "unknown property 'Text' of TTestMeter"},
        {"object F: TTestForm\n  object a: TTestMeter\n    OnFull = KeyDown\n  end\nend", 3,
         "handler 'KeyDown' does not fit 'OnFull'"},
        {"object F: TTestForm\n  object a: TTestMeter\n    Thickness = 1500000000\n  end\nend", 3,
         "'Thickness' is out of range"},
    };
    ExpectRefused(cases);
}

// A class that derives from a registered one and forgets to declare its own
// descriptor would report its base class's: the loader refuses it.
class TForgetfulEdit : public TEdit {
public:
    using TEdit::TEdit;
};

// A free function, because TForgetfulEdit declares no Class() of its own and naming one through it
// would reach TEdit's.
const TControlClass& ForgetfulClass() {
    static const TControlClass cls("TForgetfulEdit", &TEdit::Class(), MakeControl<TForgetfulEdit>,
                                   {});
    return cls;
}

// Registers while the program starts, before a test runs, so the loader knows the name and gets as
// far as making the object.
const TControlClassRegistration registeredForgetful(ForgetfulClass());

TEST_F(LoaderTest, RefusesAClassWhoseObjectsReportAnotherDescriptor) {
    // The control sets no property: the refusal comes from the object itself, at the line that
    // declares it.
    const Broken cases[] = {
        {"object F: TTestForm\n  object a: TForgetfulEdit\n  end\nend", 2,
         "'TForgetfulEdit' does not report its own descriptor"},
    };
    ExpectRefused(cases);
}

} // namespace
