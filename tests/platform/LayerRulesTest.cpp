// The layer's rules on the in-process test backend: focus and tab order,
// the key pipeline, lengths, the spin box, the error report and the links,
// with the converter's window and a small form of the tests' own.
#include "RecordingForm.h"
#include "TestBackend.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TShiftState With(bool shift, bool ctrl = false) {
    TShiftState state;
    state.Shift = shift;
    state.Ctrl = ctrl;
    return state;
}

// A shown form of class T, and input for the control that has the focus.
template <class T> class LayerTest : public testing::Test {
protected:
    void SetUp() override {
        Desktop().Clear();
        Application->Title = "Nimbrel";
        Application->CreateForm(form);
        form_ = form;
        form->Show();
    }
    void TearDown() override { delete form; }
    // The control that has the focus, as an edit.
    TEdit& Focused() {
        auto* edit = dynamic_cast<TEdit*>(form_->ActiveControl());
        if (!edit) throw std::runtime_error("no edit has the focus");
        return *edit;
    }
    std::string FocusedName() { return form_->ActiveControl()->Name; }
    void Key(WORD key, TShiftState shift = {}) {
        PressKey(Focused(), key, shift, key == vkReturn ? "\r" : key == vkTab ? "\t" : "");
    }
    void Type(const std::string& text) { TypeText(Focused(), text); }
    void Paste(const std::string& text) { PasteText(Focused(), text); }
    T* form = nullptr;
    TForm* form_ = nullptr;
};

using Form1LayerTest = LayerTest<TForm1>;

TEST_F(Form1LayerTest, EnterCyclesEachPanelAndLandsOnTheSelectedResult) {
    ASSERT_EQ(FocusedName(), "ip1");
    EXPECT_EQ(Desktop().focus, form->ip1);
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        Key(vkReturn);
        visited.push_back(FocusedName());
        EXPECT_EQ(Desktop().focus, form_->ActiveControl()) << "native focus";
        if (FocusedName() == "SpecialIp") {
            EXPECT_EQ(form->SpecialIp->SelText(), "0");
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"ip2", "ip3", "ip4", "SpecialIp", "ip1"}));
    form->decimal->SetFocus();
    Key(vkReturn, With(true));
    EXPECT_EQ(FocusedName(), "ip");
    EXPECT_EQ(form->ip->SelText(), "0.0.0.0");
    Key(vkReturn);
    EXPECT_EQ(FocusedName(), "decimal");
    // The decimal panel consumes Enter: it types nothing.
    EXPECT_EQ(form->decimal->Text(), "0");
}

TEST_F(Form1LayerTest, TabVisitsTheInputFieldsOnlyAndWrapsAround) {
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        Key(vkTab);
        visited.push_back(FocusedName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"ip2", "ip3", "ip4", "decimal", "ip1", "ip2"}));
    Key(vkTab, With(true));
    EXPECT_EQ(FocusedName(), "ip1");
}

TEST_F(Form1LayerTest, SpinBoxesStepWithinTheirBoundsAndPullIntoRangeOnLeaving) {
    TSpinEdit& ip1 = *form->ip1;
    Key(vkDown);
    EXPECT_EQ(ip1.Text(), "0");
    Key(vkUp);
    Key(vkUp);
    EXPECT_EQ(ip1.Text(), "2");
    EXPECT_EQ(form->SpecialIp->Text(), "33554432");
    ip1.SetText("255");
    Key(vkUp);
    EXPECT_EQ(ip1.Text(), "255");
    // Text that is not a number steps from the minimum.
    ip1.SetText("-");
    ip1.ButtonStep(+1);
    EXPECT_EQ(ip1.Text(), "1");
    // 300 empties the result; leaving pulls it back, which recomputes.
    form->ip2->SetFocus();
    Type("300");
    EXPECT_EQ(form->SpecialIp->Text(), "");
    Key(vkReturn);
    EXPECT_EQ(form->ip2->Text(), "255");
    EXPECT_EQ(form->SpecialIp->Text(), "33488896");
    // An empty field is no number: it stays empty.
    form->ip3->SetFocus();
    Key(vkBack);
    Key(vkTab);
    EXPECT_EQ(form->ip3->Text(), "");
}

TEST_F(Form1LayerTest, ErrorsAreReportedWithAFullStopAndTheBoxCopiesAsABlock) {
    form->ip3->SetFocus();
    Key(vkBack);
    EXPECT_EQ(form->SpecialIp->Text(), "");
    form->ip1->SetFocus();
    Type("7");
    ASSERT_EQ(Desktop().boxes.size(), 1u);
    const TTestDesktop::TBox& box = Desktop().boxes[0];
    EXPECT_EQ(box.caption, "Nimbrel");
    EXPECT_EQ(box.text, "'' is not a valid integer value.");
    EXPECT_EQ(box.clipboard, "---------------------------\nNimbrel\n---------------------------\n"
                             "'' is not a valid integer value.\n---------------------------\nOK\n"
                             "---------------------------\n");
    EXPECT_EQ(box.owner, form);
    // The field keeps what it held, and the keyboard comes back to it.
    EXPECT_EQ(form->SpecialIp->Text(), "");
    EXPECT_EQ(box.focusBefore, form->ip1);
    EXPECT_EQ(Desktop().focus, form->ip1);
    EXPECT_EQ(FocusedName(), "ip1");
}

// A dotted quad pasted into an octet goes across the row; the octets'
// handlers are the window's own, each also noted as it is called.
class Form1PasteTest : public Form1LayerTest {
protected:
    void SetUp() override {
        Form1LayerTest::SetUp();
        for (TSpinEdit* octet : Octets()) {
            octet->OnChange = [this, octet, handler = octet->OnChange](TObject* sender) {
                changes.push_back(octet->Name + " " + octet->Text());
                handler(sender);
            };
        }
    }
    std::vector<TSpinEdit*> Octets() { return {form->ip1, form->ip2, form->ip3, form->ip4}; }
    std::string Row() {
        return form->ip1->Text() + "/" + form->ip2->Text() + "/" + form->ip3->Text() + "/" +
               form->ip4->Text();
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const TTestDesktop::TBox& box : Desktop().boxes)
            texts.push_back(box.text);
        return texts;
    }
    // Pastes into the octet with its text selected, as Enter leaves it.
    void PasteInto(TSpinEdit* octet, const std::string& text) {
        octet->SetFocus();
        octet->SelectAll();
        Paste(text);
    }
    std::vector<std::string> changes;
};

TEST_F(Form1PasteTest, ADottedQuadGoesAcrossTheRowAndAnyOtherTextIntoTheFieldAlone) {
    const struct {
        const char* pasted;
        const char* row;
        const char* result;
        const char* box;
    } cases[] = {
        {"192.168.1.1", "192/168/1/1", "3232235777", ""},
        {" 10.0.0.1 ", "10/0/0/1", "167772161", ""},
        {"\t255.255.255.255\r\n", "255/255/255/255", "4294967295", ""},
        // The groups as they stand: 1 to 3 digits.
        {"001.2.3.4", "001/2/3/4", "16909060", ""},
        // Not a dotted quad: pasted into ip3 alone, in place of its text, cut
        // to its 3 characters.
        {"256.1.1.1", "0/0/256/0", "", ""},
        {"1234.1.1.1", "0/0/123/0", "31488", ""},
        {"1.2.3", "0/0/1.2/0", "0", "'1.2' is not a valid integer value."},
        {"1.2.3.4.5", "0/0/1.2/0", "0", "'1.2' is not a valid integer value."},
        {"1..2.3", "0/0/1../0", "0", "'1..' is not a valid integer value."},
        {"1. 2.3.4", "0/0/1. /0", "0", "'1. ' is not a valid integer value."},
        {"+1.2.3.4", "0/0/+1./0", "0", "'+1.' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        for (TSpinEdit* octet : Octets())
            octet->SetText("0");
        Desktop().boxes.clear();
        PasteInto(form->ip3, c.pasted);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(form->SpecialIp->Text(), c.result);
        EXPECT_EQ(Boxes(), *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(FocusedName(), "ip3");
    }
    // The menu's Paste takes it whole as well.
    Desktop().clipboard = "10.0.0.1";
    Desktop().menuPicks = {3};
    form->ip3->ContextMenu();
    EXPECT_EQ(Row(), "10/0/0/1");
}

// Noted by the row's fields: each field's text as a screen reader is told
// it, when it differs from what it was last told.
class TToldTexts : public TAccessibilityListener {
public:
    void FocusMoved(TWinControl&) override {}
    void ValueSetting(TControl&) override {}
    void ValueSet(TControl&) override {}
    void EditChanged(TControl& control) override {
        const std::string text = static_cast<TEdit&>(control).Text();
        if (control.Name.rfind("ip", 0) != 0 || told[control.Name] == text) return;
        told[control.Name] = text;
        log.push_back(control.Name + " " + text);
    }
    std::map<std::string, std::string> told;
    std::vector<std::string> log;
};

// ip2 empty and ip4 "-": an octet's change raised before all four are set
// would see them and open the error box. Calibrated: raising each change as
// its text is set opened 3 boxes on both kinds of native edit; setting every
// text first without holding the changes opened 3 where the native edit
// tells at once; pasting as before (no row) failed every check here.
TEST_F(Form1PasteTest, TheFourChangesComeInOrderOnceAllFourAreSet) {
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "the native edit tells at once" : "the native edit tells nothing");
        Desktop().changeOnSetText = atOnce;
        form->ip1->SetText("7");
        form->ip2->SetText("");
        form->ip3->SetText("0");
        form->ip4->SetText("-");
        Desktop().boxes.clear();
        changes.clear();
        TToldTexts told;
        for (TSpinEdit* octet : Octets())
            told.told[octet->Name] = octet->Text();
        AccessibilityListener = &told;
        PasteInto(form->ip3, "192.168.1.1");
        AccessibilityListener = nullptr;
        EXPECT_EQ(changes, (std::vector<std::string>{"ip1 192", "ip2 168", "ip3 1", "ip4 1"}));
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
        EXPECT_EQ(form->SpecialIp->Text(), "3232235777");
        EXPECT_EQ(told.log, (std::vector<std::string>{"ip1 192", "ip2 168", "ip3 1", "ip4 1"}));
        EXPECT_EQ(FocusedName(), "ip3");
        EXPECT_EQ(Desktop().focus, form->ip3);
        EXPECT_EQ(form->ip3->Caret(), 1);
        // A field that keeps its text raises no change.
        changes.clear();
        PasteInto(form->ip1, "192.168.1.2");
        EXPECT_EQ(changes, std::vector<std::string>{"ip4 2"});
        EXPECT_EQ(form->SpecialIp->Text(), "3232235778");
    }
}

TEST_F(Form1PasteTest, UndoTakesBackAllFourTogetherUntilOneOfThemChangesAgain) {
    const TShiftState ctrl = With(false, true);
    form->ip1->SetText("10");
    form->ip2->SetText("20");
    form->ip3->SetText("30");
    form->ip4->SetText("40");
    PasteInto(form->ip3, "192.168.1.1");
    changes.clear();
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "10/20/30/40");
    EXPECT_EQ(changes, (std::vector<std::string>{"ip1 10", "ip2 20", "ip3 30", "ip4 40"}));
    EXPECT_EQ(form->SpecialIp->Text(), "169090600");
    EXPECT_EQ(FocusedName(), "ip3");
    // Again redoes it; from another of the four fields as well.
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "192/168/1/1");
    form->ip1->SetFocus();
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "10/20/30/40");
    Desktop().menuPicks = {0};
    form->ip1->ContextMenu();
    EXPECT_EQ(Row(), "192/168/1/1");
    EXPECT_EQ(form->SpecialIp->Text(), "3232235777");
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    // Once one field is edited again, each undoes its own last edit only.
    form->ip4->SetFocus();
    Type("7");
    form->ip3->SetFocus();
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "192/168/30/7");
    form->ip4->SetFocus();
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "192/168/30/1");
    // Text set by code leaves nothing to undo, in the group either.
    PasteInto(form->ip2, "1.2.3.4");
    form->ip2->SetText("9");
    form->ip1->SetFocus();
    Key('Z', ctrl);
    EXPECT_EQ(Row(), "192/9/3/4");
}

TEST_F(Form1LayerTest, ABoxThatOpensEndsEveryPressOnTheForm) {
    form->ip2->SetText("");
    Desktop().pressesEnded.clear();
    // A spin button's step raises the error box: its press, and any other
    // (the link's, held since before), ends before the box opens.
    TWEBLabel& link = *form->WEBLabel1;
    link.MouseDown(1);
    form->ip1->ButtonStep(+1);
    ASSERT_EQ(Desktop().boxes.size(), 1u);
    const auto& ended = Desktop().boxes[0].pressesEnded;
    for (TControl* control :
         std::initializer_list<TControl*>{form->ip1, form->WEBLabel1, form->decimal})
        EXPECT_NE(std::find(ended.begin(), ended.end(), control), ended.end()) << control->Name;
    // The link's press ended: letting the button go over it opens nothing.
    link.MouseUp(1, true);
    EXPECT_TRUE(Desktop().opened.empty());
}

TEST_F(Form1LayerTest, ALinkOpensOnlyWhenReleasedOverItAfterAPressOnIt) {
    TWEBLabel& link = *form->WEBLabel1;
    link.MouseMove(true);
    link.MouseDown(1);
    link.MouseUp(1, true);
    EXPECT_EQ(Desktop().opened, std::vector<std::string>{"https://nimbrel.example.org/"});
    EXPECT_EQ(Desktop().cursors,
              (std::vector<TCursor>{TCursor::Hand, TCursor::Wait, TCursor::Hand}));
    Desktop().opened.clear();
    // Pressed, moved off, released there.
    link.MouseDown(1);
    link.MouseMove(false);
    link.MouseUp(1, false);
    // Released over it without a press on it; the right button.
    link.MouseMove(true);
    link.MouseUp(1, true);
    link.MouseDown(3);
    link.MouseUp(3, true);
    EXPECT_TRUE(Desktop().opened.empty());
    EXPECT_EQ(Desktop().cursors.back(), TCursor::Hand);
    link.MouseMove(false);
    EXPECT_EQ(Desktop().cursors.back(), TCursor::Default);
    EXPECT_EQ(FocusedName(), "ip1") << "links take no focus";
}

// A form of the tests' own: nested groups in tab order, handlers that note
// what they see, and an edit with a length limit.
constexpr char kEventForm[] = R"(object F: TEventForm
  object GroupB: TGroupBox
    TabOrder = 1
    object e3: TEdit
      TabOrder = 1
    end
    object e2: TEdit
      TabOrder = 0
    end
  end
  object GroupA: TGroupBox
    TabOrder = 0
    object e1: TEdit
      OnChange = Changed
      OnKeyDown = KeyDown
      OnKeyPress = KeyPress
    end
    object skipped: TEdit
      TabStop = False
    end
  end
  object limited: TEdit
    MaxLength = 3
    TabOrder = 2
    OnChange = Changed
  end
  object spin: TSpinEdit
    MaxValue = 255
    TabStop = False
    OnChange = Changed
    OnKeyPress = KeyPress
  end
  object GroupC: TGroupBox
    TabOrder = 3
    object far: TLabel
      Left = 8
      Top = 0
      Caption = 'Far:'
    end
    object near: TLabel
      Left = 8
      Top = 20
      Caption = 'Near:'
    end
    object named: TEdit
      Left = 8
      Top = 40
      TabStop = False
    end
    object quiet: TWEBLabel
      Top = 80
      Caption = 'quiet'
      HTTPAddress = 'https://quiet.example.org/'
      RunDefaultBrowser = False
    end
  end
end
)";

using TLayerEventForm = TEventForm<kEventForm>;

class EventFormTest : public LayerTest<TLayerEventForm> {
protected:
    TEdit& Edit(const char* name) { return *dynamic_cast<TEdit*>(form->FindComponent(name)); }
};

TEST_F(EventFormTest, TabWalksNestedGroupsByTheirTabOrderAndSkipsNoTabStops) {
    ASSERT_EQ(FocusedName(), "e1");
    std::vector<std::string> visited;
    for (int i = 0; i < 4; ++i) {
        Key(vkTab);
        visited.push_back(FocusedName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"e2", "e3", "limited", "e1"}));
    Key(vkTab, With(true));
    EXPECT_EQ(FocusedName(), "limited");
    // A click gives the focus to a control without a tab stop.
    Edit("skipped").MousePressed();
    EXPECT_EQ(FocusedName(), "skipped");
    Key(vkTab);
    EXPECT_EQ(FocusedName(), "e2");
}

TEST_F(EventFormTest, TabWithNoFocusedControlGoesToTheFirstOrTheLastInTabOrder) {
    TLayerEventForm unshown(Application);
    ASSERT_EQ(unshown.ActiveControl(), nullptr);
    unshown.KeyWithoutFocus(vkTab, {});
    ASSERT_NE(unshown.ActiveControl(), nullptr);
    EXPECT_EQ(unshown.ActiveControl()->Name, "e1");
    TLayerEventForm other(Application);
    other.KeyWithoutFocus(vkTab, With(true));
    ASSERT_NE(other.ActiveControl(), nullptr);
    EXPECT_EQ(other.ActiveControl()->Name, "limited");
    // With Ctrl or Alt, Tab moves nothing.
    TLayerEventForm third(Application);
    third.KeyWithoutFocus(vkTab, With(false, true));
    EXPECT_EQ(third.ActiveControl(), nullptr);
}

TEST_F(EventFormTest, AFieldIsNamedByTheNearestLabelAboveIt) {
    const TControl* label = DescribingLabel(Edit("named"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name, "near");
    EXPECT_EQ(Edit("named").AccessibleName(), "Near:");
    // A link is no label: it names nothing, and a label is no field.
    EXPECT_EQ(DescribingLabel(*form->FindComponent("near")->AsControl()), nullptr);
}

TEST_F(EventFormTest, ALinkThatMayNotRunTheBrowserOpensNothing) {
    auto& quiet = *form->FindComponent("quiet")->AsControl();
    auto& link = static_cast<TWEBLabel&>(quiet);
    link.MouseDown(1);
    link.MouseUp(1, true);
    link.Click();
    EXPECT_TRUE(Desktop().opened.empty());
}

TEST_F(EventFormTest, TheSpinBoxLetsOnlyDigitsSignsAndTheSeparatorBeTyped) {
    Edit("spin").SetFocus();
    Type("a1x+-.Z");
    EXPECT_EQ(Edit("spin").Text(), "1+-.");
    EXPECT_EQ(form->keyPresses, "1+-.") << "a refused character reaches no handler";
}

TEST_F(EventFormTest, AClickEntersWithoutSelectingAndTabSelectsAll) {
    TEdit& e2 = Edit("e2");
    e2.SetText("abc");
    e2.MousePressed();
    EXPECT_EQ(Focused().Name, "e2");
    EXPECT_EQ(e2.SelLength(), 0);
    Key(vkTab);
    Key(vkTab, With(true));
    EXPECT_EQ(e2.SelText(), "abc");
}

TEST_F(EventFormTest, TheMenuOffersWhatCanBeDoneNow) {
    TEdit& e1 = Edit("e1");
    Type("ab");
    Desktop().menuPicks = {-1, -1};
    e1.ContextMenu();
    // Nothing selected: no Cut, Copy or Delete; Select All and Undo are there.
    EXPECT_EQ(
        Desktop().menus.back(),
        (std::vector<std::string>{"Undo", "[Cut]", "[Copy]", "[Paste]", "[Delete]", "Select All"}));
    e1.SelectAll();
    Desktop().clipboard = "x";
    e1.ContextMenu();
    EXPECT_EQ(Desktop().menus.back(),
              (std::vector<std::string>{"Undo", "Cut", "Copy", "Paste", "Delete", "[Select All]"}));
}

TEST_F(EventFormTest, KeyDownComesBeforeKeyPressAndEitherMayConsumeTheKey) {
    form->consumeKey = 'X';
    form->refuseChar = '-';
    Type("1x-a");
    EXPECT_EQ(Edit("e1").Text(), "1b");
    EXPECT_EQ(form->seen,
              (std::vector<std::string>{"down 49", "press 1", "change 1", "down 88", "down 189",
                                        "press -", "down 65", "press a", "change 1b"}));
    form->seen.clear();
    // Keys that type nothing reach key-down only; Backspace and Enter type
    // their codes.
    Key(vkLeft);
    Key(vkBack);
    Key(vkReturn);
    EXPECT_EQ(form->seen, (std::vector<std::string>{"down 37", "down 8", "press \b", "change b",
                                                    "down 13", "press \r"}));
    // A consumed Tab moves nothing.
    form->consumeKey = vkTab;
    Key(vkTab);
    EXPECT_EQ(FocusedName(), "e1");
}

TEST_F(EventFormTest, MaxLengthHoldsForTypedAndPastedText) {
    TEdit& limited = Edit("limited");
    limited.SetFocus();
    Paste("\xC3\xA9\xE2\x82\xAC"
          "12");
    EXPECT_EQ(limited.Text(), "\xC3\xA9\xE2\x82\xAC"
                              "1");
    Type("z");
    Paste("z");
    EXPECT_EQ(limited.Text(), "\xC3\xA9\xE2\x82\xAC"
                              "1");
    // What replaces a selection counts without it.
    limited.SelectAll();
    Paste("wxyz");
    EXPECT_EQ(limited.Text(), "wxy");
    EXPECT_EQ(form->seen, (std::vector<std::string>{"change \xC3\xA9\xE2\x82\xAC"
                                                    "1",
                                                    "change wxy"}));
    limited.SelectAll();
    Type("ab");
    EXPECT_EQ(limited.Text(), "ab");
    // Code is not held to the limit.
    limited.SetText("12345");
    EXPECT_EQ(limited.Text(), "12345");
}

TEST_F(EventFormTest, EditingByRangeFollowsThePasteRules) {
    // What a screen reader's editing does: each stretch replaced as pasted
    // text replaces a selection, its offsets put on whole characters.
    TEdit& limited = Edit("limited");
    limited.ReplaceRange(0, 0,
                         "\xC3\xA9"
                         "1234");
    EXPECT_EQ(limited.Text(), "\xC3\xA9"
                              "12");
    // Inside the two bytes of U+00E9: from its start.
    limited.ReplaceRange(1, 3, "");
    EXPECT_EQ(limited.Text(), "2");
    // Past the end: at the end; pasted text ends at its line break.
    limited.ReplaceRange(5, 9, "ab\ncd");
    EXPECT_EQ(limited.Text(), "2ab");
    limited.CutRange(1, 3);
    EXPECT_EQ(Desktop().clipboard, "ab");
    limited.PasteAt(0);
    EXPECT_EQ(limited.Text(), "ab2");
    // Copying keeps the selection as it was.
    limited.SelectAll();
    limited.CopyRange(0, 1);
    EXPECT_EQ(Desktop().clipboard, "a");
    EXPECT_EQ(limited.SelLength(), 3);
    EXPECT_EQ(form->seen,
              (std::vector<std::string>{"change \xC3\xA9"
                                        "12",
                                        "change 2", "change 2ab", "change 2", "change ab2"}));
    // Neither the form's key handler nor the spin box's own character rule
    // sees what is inserted; a read-only edit takes nothing.
    form->refuseChar = 'x';
    TEdit& spin = Edit("spin");
    form->seen.clear();
    spin.ReplaceRange(0, 0, "x-");
    EXPECT_EQ(spin.Text(), "x-");
    EXPECT_EQ(form->seen, (std::vector<std::string>{"change x-"}));
    spin.SetReadOnly(true);
    spin.ReplaceRange(0, 2, "1");
    spin.CutRange(0, 2);
    spin.PasteAt(0);
    EXPECT_EQ(spin.Text(), "x-");
}

TEST_F(EventFormTest, UndoTakesBackTheLastEditAndAgainRedoesIt) {
    TEdit& e1 = Edit("e1");
    const TShiftState ctrl = With(false, true);
    Type("12");
    Paste("34");
    EXPECT_EQ(e1.Text(), "1234");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "12");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "1234");
    // A run of typing is one edit, undone at once.
    Key(vkBack);
    Key(vkBack);
    Type("56");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "12");
    // The menu's first item does the same.
    Desktop().menuPicks = {0};
    e1.ContextMenu();
    EXPECT_EQ(e1.Text(), "1256");
    EXPECT_EQ(Desktop().menus.back().front(), "Undo");
    // Each undo is a change like any other: "12" typed, undone to, deleted
    // back to and undone to.
    EXPECT_EQ(std::count(form->seen.begin(), form->seen.end(), "change 12"), 4);
    EXPECT_EQ(form->seen.back(), "change 1256");
    // Text set by code cannot be undone.
    e1.SetText("code");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "code");
    Desktop().menuPicks = {-1};
    e1.ContextMenu();
    EXPECT_EQ(Desktop().menus.back().front(), "[Undo]");
}

TEST_F(EventFormTest, UndoBringsBackNothingThatTheLimitOrTheOwnCharacterRuleRefuses) {
    const TShiftState ctrl = With(false, true);
    TEdit& limited = Edit("limited");
    limited.SetFocus();
    Type("ab");
    limited.SelectAll();
    Type("c");
    limited.MaxLength = 1;
    Key('Z', ctrl);
    EXPECT_EQ(limited.Text(), "c");
    // A pasted letter, which the spin box's own rule would not let be
    // typed, is not brought back by the second undo; and undo asks no
    // handler anything.
    TEdit& spin = Edit("spin");
    spin.SetFocus();
    Paste("x");
    EXPECT_EQ(spin.Text(), "x");
    form->seen.clear();
    Key('Z', ctrl);
    EXPECT_EQ(spin.Text(), "");
    Key('Z', ctrl);
    EXPECT_EQ(spin.Text(), "");
    EXPECT_EQ(form->seen, (std::vector<std::string>{"change "}));
    // The form's key handler filters typing only: what it refuses to have
    // typed, pasted and undone, comes back whole (U+00E9 after U+00E8,
    // whose first bytes are alike).
    form->refuseChar = '?';
    TEdit& e1 = Edit("e1");
    e1.SetFocus();
    Paste("\xC3\xA9");
    e1.SelectAll();
    Paste("\xC3\xA8");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "\xC3\xA9");
    Key('Z', ctrl);
    EXPECT_EQ(e1.Text(), "\xC3\xA8");
}

// Rows of spin boxes of the tests' own: four octet boxes (0 ... 255)
// given out of their order, four of which one is not an octet box, and
// five; and one alone in the event form.
constexpr char kRowsForm[] = R"(object F: TEventForm
  object Four: TGroupBox
    object a3: TSpinEdit
      Left = 100
      MaxValue = 255
      MaxLength = 3
      OnChange = Changed
    end
    object a1: TSpinEdit
      MaxValue = 255
      MaxLength = 3
      OnChange = Changed
    end
    object a2: TSpinEdit
      Left = 50
      MaxValue = 255
      MaxLength = 3
      OnChange = Changed
    end
    object a4: TSpinEdit
      Left = 150
      MaxValue = 255
      MaxLength = 3
      OnChange = Changed
    end
    object below: TSpinEdit
      Top = 30
      MaxValue = 255
    end
  end
  object Mixed: TGroupBox
    object b1: TSpinEdit
      MaxValue = 255
      MaxLength = 3
    end
    object b2: TSpinEdit
      Left = 50
      MaxValue = 255
    end
    object b3: TSpinEdit
      Left = 100
      MaxValue = 100
    end
    object b4: TSpinEdit
      Left = 150
      MaxValue = 255
    end
  end
  object Five: TGroupBox
    object c1: TSpinEdit
      MaxValue = 255
      MaxLength = 3
    end
    object c2: TSpinEdit
      Left = 50
      MaxValue = 255
    end
    object c3: TSpinEdit
      Left = 100
      MaxValue = 255
    end
    object c4: TSpinEdit
      Left = 150
      MaxValue = 255
    end
    object c5: TSpinEdit
      Left = 200
      MaxValue = 255
    end
  end
end
)";

using TRowsForm = TEventForm<kRowsForm>;

class RowsFormTest : public LayerTest<TRowsForm> {
protected:
    TEdit& Edit(const char* name) { return *dynamic_cast<TEdit*>(form->FindComponent(name)); }
};

TEST_F(RowsFormTest, OnlyARowOfFourOctetBoxesTakesAWholeAddressLeftToRight) {
    Edit("a3").SetFocus();
    Paste("1.2.3.4");
    EXPECT_EQ(form->seen,
              (std::vector<std::string>{"change 1", "change 2", "change 3", "change 4"}));
    EXPECT_EQ(Edit("a3").Text(), "3");
    EXPECT_EQ(Edit("below").Text(), "") << "a box on another line is no part of the row";
    for (const char* name : {"b1", "c1"}) {
        SCOPED_TRACE(name);
        Edit(name).SetFocus();
        Paste("1.2.3.4");
        EXPECT_EQ(Edit(name).Text(), "1.2");
    }
    EXPECT_EQ(Edit("b2").Text(), "");
    EXPECT_EQ(Edit("c2").Text(), "");
}

TEST_F(EventFormTest, ASpinBoxAloneTakesADottedQuadAsAnyOtherText) {
    Edit("spin").SetFocus();
    Paste("1.2.3.4");
    EXPECT_EQ(Edit("spin").Text(), "1.2.3.4");
}

} // namespace
