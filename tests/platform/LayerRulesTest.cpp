// The layer's rules on the in-process test backend: focus and tab order,
// the key pipeline, lengths, the spin box, menus and undo, with small forms
// of the tests' own (the converter's window is Form1Test's).
#include "IntText.h"
#include "LayerTest.h"
#include "RecordingForm.h"
#include "Spin.h"
#include "WebLabel.h"

#include <algorithm>
#include <map>

namespace {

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

// A form whose tab order begins and ends with fields, not with group boxes
// (which take no focus): the first focus, and Tab with no focused control,
// land on the first field; Shift+Tab on the last.
constexpr char kFieldsForm[] = R"(object F: TEventForm
  object last: TEdit
    TabOrder = 2
  end
  object first: TEdit
    TabOrder = 0
  end
  object Group: TGroupBox
    TabOrder = 1
    object inner: TEdit
    end
  end
end
)";

using TFieldsForm = TEventForm<kFieldsForm>;
using FieldsFormTest = LayerTest<TFieldsForm>;

TEST_F(FieldsFormTest, TheFirstFieldInTabOrderIsNotSkipped) {
    EXPECT_EQ(FocusedName(), "first") << "the first focus of the shown window";
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i) {
        Key(vkTab);
        visited.push_back(FocusedName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"inner", "last", "first"}));
    TFieldsForm unshown(Application);
    unshown.KeyWithoutFocus(vkTab, {});
    ASSERT_NE(unshown.ActiveControl(), nullptr);
    EXPECT_EQ(unshown.ActiveControl()->Name, "first");
    TFieldsForm other(Application);
    other.KeyWithoutFocus(vkTab, With(true));
    ASSERT_NE(other.ActiveControl(), nullptr);
    EXPECT_EQ(other.ActiveControl()->Name, "last");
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

// A read-only spin box keeps its value: neither its arrow keys nor its
// buttons step it.
TEST_F(EventFormTest, AReadOnlySpinBoxDoesNotStep) {
    auto& spin = static_cast<TSpinEdit&>(Edit("spin"));
    spin.SetText("7");
    spin.SetReadOnly(true);
    spin.SetFocus();
    form->seen.clear();
    Key(vkUp);
    Key(vkDown);
    spin.ButtonStep(+1);
    spin.ButtonStep(-1);
    EXPECT_EQ(spin.Text(), "7");
    EXPECT_EQ(form->seen, std::vector<std::string>{});
    // Editable again, the same steps step.
    spin.SetReadOnly(false);
    Key(vkUp);
    spin.ButtonStep(+1);
    EXPECT_EQ(spin.Text(), "9");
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

TEST_F(EventFormTest, AFormAddsEntriesAfterTheEditingCommands) {
    TEdit& e1 = Edit("e1");
    std::vector<std::string> clicked;
    e1.OnContextPopup = [&](TObject* sender, std::vector<TMenuEntry>& entries) {
        EXPECT_EQ(sender, &e1);
        entries.push_back({"First", true, [&] { clicked.push_back("First"); }});
        entries.push_back({"Off", false, [&] { clicked.push_back("Off"); }});
        entries.push_back({"Last", true, [&] { clicked.push_back("Last"); }});
    };
    Desktop().menuPicks = {6, 7, 8, 5};
    for (int i = 0; i < 4; ++i)
        e1.ContextMenu();
    EXPECT_EQ(Desktop().menus.front(),
              (std::vector<std::string>{"[Undo]", "[Cut]", "[Copy]", "[Paste]", "[Delete]",
                                        "[Select All]", "First", "[Off]", "Last"}));
    // A disabled entry does nothing, and the editing commands stay theirs.
    EXPECT_EQ(clicked, (std::vector<std::string>{"First", "Last"}));
    // An entry that throws is reported like a handler's error.
    e1.OnContextPopup = [](TObject*, std::vector<TMenuEntry>& entries) {
        entries.push_back({"Throws", true, [] { throw EConvertError("x"); }});
    };
    Desktop().menuPicks = {6};
    e1.ContextMenu();
    ASSERT_EQ(Desktop().boxes.size(), 1u);
    EXPECT_EQ(Desktop().boxes[0].text, "'x' is not a valid integer value.");
}

TEST_F(EventFormTest, TheMenuKeyAndShiftF10OpenTheMenuBelowTheEdit) {
    TEdit& e1 = Edit("e1");
    Type("xy");
    Desktop().menuPicks = {-1, -1, -1};
    Key(vkApps);
    Key(vkF10, With(true));
    // F10 alone, and Ctrl with either, open nothing and type nothing.
    Key(vkF10);
    Key(vkF10, With(true, true));
    Key(vkApps, With(false, true));
    e1.ContextMenu();
    EXPECT_EQ(Desktop().menusByKeyboard, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(e1.Text(), "xy");
    EXPECT_EQ(Desktop().focus, &e1);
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
