// The edit's and the form's semantics where the converter's own tests do not
// reach them: change events, length limits on paste, consumed keys, the
// key-press filter, tab order across nested groups, and FLTK's faults.
#include "GuiTest.h"
#include "RecordingForm.h"

namespace {

constexpr char kDescription[] = R"(object F: TEventForm
  ClientWidth = 300
  ClientHeight = 200
  object GroupB: TGroupBox
    Left = 150
    Top = 0
    Width = 150
    Height = 100
    TabOrder = 1
    object e3: TEdit
      Left = 8
      Top = 60
      Width = 100
      Height = 21
      TabOrder = 1
    end
    object e2: TEdit
      Left = 8
      Top = 20
      Width = 100
      Height = 21
      TabOrder = 0
    end
  end
  object GroupA: TGroupBox
    Left = 0
    Top = 0
    Width = 150
    Height = 100
    TabOrder = 0
    object e1: TEdit
      Left = 8
      Top = 20
      Width = 100
      Height = 21
      OnChange = Changed
      OnKeyDown = KeyDown
      OnKeyPress = KeyPress
    end
    object skipped: TEdit
      Left = 8
      Top = 60
      Width = 100
      Height = 21
      TabStop = False
    end
  end
  object limited: TEdit
    Left = 8
    Top = 120
    Width = 100
    Height = 21
    MaxLength = 3
    TabOrder = 2
    OnChange = Changed
  end
end
)";

using TEditForm = TEventForm<kDescription>;

class EditTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Application->CreateForm(form);
        ShowForm(form);
    }
    TEditForm* form = nullptr;
};

TEST_F(EditTest, CodeRaisesAChangeOnlyWhenTheTextDiffers) {
    auto& e1 = Control<TEdit>("e1");
    e1.SetText("abc");
    e1.SetText("abc");
    e1.SetText("");
    EXPECT_EQ(form->changes, (std::vector<std::string>{"abc", ""}));
}

TEST_F(EditTest, EveryEditOfTheTextRaisesOneChange) {
    auto& e1 = Control<TEdit>("e1");
    ASSERT_EQ(Focused(), &e1);
    Type("xy");
    Key(FL_Left);
    Key(FL_BackSpace, "\b");
    Key(FL_Delete);
    EXPECT_EQ(e1.Text(), "");
    Paste("12");
    Ctrl('a');
    Ctrl('x');
    EXPECT_EQ(Clipboard(), "12");
    EXPECT_EQ(form->changes, (std::vector<std::string>{"x", "xy", "y", "", "12", ""}));
}

TEST_F(EditTest, AConsumedKeyDoesNothingMore) {
    form->consumeKey = 'X';
    Type("x");
    EXPECT_EQ(Control<TEdit>("e1").Text(), "");
    EXPECT_TRUE(form->keyPresses.empty());
    form->consumeKey = vkTab;
    Tab();
    EXPECT_EQ(Focused(), &Control<TEdit>("e1"));
}

TEST_F(EditTest, KeyPressSeesTypedCharactersOnlyAndMayChangeOrRefuseThem) {
    form->refuseChar = '-';
    Type("1-a");
    Key(FL_BackSpace, "\b");
    Paste("7");
    Ctrl('c');
    Ctrl('a');
    Ctrl('x');
    Ctrl('v');
    Enter();
    EXPECT_EQ(form->keyPresses, std::string("1-a\b\r"));
    // "1b", less one, "7" pasted; then all cut and pasted back.
    EXPECT_EQ(Control<TEdit>("e1").Text(), "17");
    EXPECT_EQ(form->keyDowns.size(), 10u);
}

TEST_F(EditTest, PasteIsCutToTheLengthLimitWithoutSplittingACharacter) {
    auto& limited = Control<TEdit>("limited");
    limited.SetFocus();
    Paste("\xC3\xA9\xE2\x82\xAC"
          "12");
    EXPECT_EQ(limited.Text(), "\xC3\xA9\xE2\x82\xAC"
                              "1");
    Paste("z");
    Type("z");
    EXPECT_EQ(limited.Text(), "\xC3\xA9\xE2\x82\xAC"
                              "1");
    Ctrl('a');
    Paste("wxyz");
    EXPECT_EQ(limited.Text(), "wxy");
    // Only the first line of a pasted text arrives.
    Ctrl('a');
    Paste("4\n5");
    EXPECT_EQ(limited.Text(), "4");
}

TEST_F(EditTest, TabWalksNestedGroupsByTheirTabOrderAndSkipsNoTabStops) {
    std::vector<std::string> visited;
    for (int i = 0; i < 4; ++i) {
        Tab();
        visited.push_back(Focused()->Name);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"e2", "e3", "limited", "e1"}));
    Tab(true);
    EXPECT_EQ(Focused()->Name, "limited");
    // A control without a tab stop still takes the focus by a click.
    Click(Control<TEdit>("skipped"));
    EXPECT_EQ(Focused()->Name, "skipped");
    Tab();
    EXPECT_EQ(Focused()->Name, "e2");
}

TEST_F(EditTest, TheRightClickMenuOffersTheEditingCommands) {
    auto& e2 = Control<TEdit>("e2");
    e2.SetText("menu");
    // The last item, Select All.
    menuKeys = {FL_Up, FL_Enter};
    Click(e2, 3);
    EXPECT_EQ(menusSeen, 1);
    EXPECT_EQ(Focused(), &e2);
    EXPECT_TRUE(HasNativeFocus(e2));
    EXPECT_EQ(e2.SelText(), "menu");
    // Cut: the first item that can be picked, as nothing can be undone.
    menuKeys = {FL_Down, FL_Enter};
    Click(e2, 3);
    EXPECT_EQ(e2.Text(), "");
    EXPECT_EQ(Clipboard(), "menu");
    // Paste, after Undo.
    menuKeys = {FL_Down, FL_Down, FL_Enter};
    Click(e2, 3);
    EXPECT_EQ(e2.Text(), "menu");
}

TEST_F(EditTest, TheMenuKeyAndShiftF10OpenTheMenuWhoseKeysSkipWhatCannotBePicked) {
    auto& e2 = Control<TEdit>("e2");
    e2.SetFocus();
    e2.SetText("menu");
    // Nothing selected, nothing to undo: End goes to Select All.
    menuKeys = {FL_End, FL_Enter};
    Key(FL_Menu);
    EXPECT_EQ(menusSeen, 1);
    EXPECT_EQ(e2.SelText(), "menu");
    // All selected: Home goes to Cut, Down to Copy.
    Fl::copy("", 0, 1);
    menuKeys = {FL_Home, FL_Down, FL_Enter};
    Key(FL_F + 10, "", FL_SHIFT);
    EXPECT_EQ(menusSeen, 2);
    EXPECT_EQ(Clipboard(), "menu");
    EXPECT_EQ(e2.Text(), "menu");
    EXPECT_EQ(Focused(), &e2);
    EXPECT_TRUE(HasNativeFocus(e2));
    // F10 alone opens nothing, and types nothing.
    Key(FL_F + 10);
    EXPECT_EQ(menusSeen, 2);
    EXPECT_EQ(e2.Text(), "menu");
}

TEST_F(EditTest, BackspaceDeletesAWholeCharacter) {
    auto& e1 = Control<TEdit>("e1");
    Paste("a\xC3\xA9\xE2\x82\xAC");
    Key(FL_BackSpace, "\b");
    EXPECT_EQ(e1.Text(), "a\xC3\xA9");
    Key(FL_BackSpace, "\b");
    EXPECT_EQ(e1.Text(), "a");
}

TEST_F(EditTest, InvalidUtf8IsNeverHandedToTheToolkit) {
    auto& e1 = Control<TEdit>("e1");
    Paste("\xFF");
    EXPECT_EQ(e1.Text(), "\xEF\xBF\xBD");
    e1.SetText("a\xC3");
    EXPECT_EQ(e1.Text(), "a\xEF\xBF\xBD");
}

TEST_F(EditTest, EachEditUndoesOnlyItsOwnLastEdit) {
    // FLTK's own undo can apply another input's record and read outside its
    // buffer; each edit keeps its own: type into one edit, have a full one
    // refuse a character, undo in both.
    auto& e1 = Control<TEdit>("e1");
    Type("abcdefghij");
    auto& limited = Control<TEdit>("limited");
    limited.SetFocus();
    Type("1234");
    EXPECT_EQ(limited.Text(), "123");
    Ctrl('z');
    EXPECT_EQ(limited.Text(), "");
    e1.SetFocus();
    Ctrl('z');
    EXPECT_EQ(e1.Text(), "");
    Ctrl('z');
    EXPECT_EQ(e1.Text(), "bbcdefghij");
    EXPECT_EQ(limited.Text(), "");
    // The menu's Undo, its first item.
    menuKeys = {FL_Down, FL_Enter};
    Click(e1, 3);
    EXPECT_EQ(e1.Text(), "");
}

} // namespace
