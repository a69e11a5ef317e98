// The converter's window on the in-process test backend: everything its
// description and its handlers decide, with no display. Most of it is one
// table of sessions, each a list of steps on a window just shown; the
// window tests (tests/gui/) keep what FLTK draws and delivers.
#include "LayerTest.h"
#include "Unit1.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace {

using Form1LayerTest = LayerTest<TForm1>;

// A session: steps taken in order, each input or a check.
//   focus NAME       NAME entered from code, its whole text selected
//   click NAME       NAME pressed with the mouse
//   up NAME, down NAME  a press of one of NAME's buttons
//   type TEXT        each character of TEXT typed into the focused field
//   paste TEXT       TEXT pasted there with Ctrl+V
//   key [Shift+][Ctrl+]KEY  one key: Enter, Tab, Back, Delete, Up, Down,
//                    End, or a letter
//   NAME = TEXT      NAME holds TEXT (nothing after "=": it is empty)
//   focused NAME     NAME has the focus, the native focus too
//   selected TEXT    the focused field's selection is TEXT
//   clipboard TEXT   the clipboard holds TEXT
//   error TEXT       the next error box that opened says TEXT; once the
//                    session is over, no box is left unchecked
struct TSession {
    const char* name;
    std::vector<std::string> steps;
};

std::ostream& operator<<(std::ostream& out, const TSession& s) {
    return out << s.name;
}

// clang-format off
const TSession kSessions[] = {
    {"StartsWithTheDescribedTextsAndTheFocusInTheFirstOctet",
     {"ip1 = 0", "ip2 = 0", "ip3 = 0", "ip4 = 0", "SpecialIp = 0", "decimal = 0",
      "ip = 0.0.0.0", "focused ip1", "selected 0"}},
    // The result is entered with its whole text selected, ready to copy.
    {"EnterWalksTheOctetsThenTheSelectedResultThenBack",
     {"key Enter", "focused ip2", "key Enter", "focused ip3", "key Enter", "focused ip4",
      "key Enter", "focused SpecialIp", "selected 0", "key Ctrl+C", "clipboard 0",
      "key Enter", "focused ip1",
      // Whatever modifiers are held.
      "key Shift+Ctrl+Enter", "focused ip2"}},
    {"EnterTogglesTheDecimalWithItsSelectedResultAndGoesNoFurther",
     {"focus decimal", "type 3232235777", "key Enter", "focused ip", "selected 192.168.1.1",
      "key Ctrl+C", "clipboard 192.168.1.1",
      // The result cannot be edited.
      "type 1", "key Back", "paste 2", "ip = 192.168.1.1",
      // A consumed Enter types nothing.
      "key Shift+Enter", "focused decimal", "decimal = 3232235777", "key Enter", "focused ip"}},
    {"TabVisitsOnlyTheInputFieldsInOrderSelectingTheirText",
     {"key Tab", "focused ip2", "selected 0", "key Tab", "focused ip3", "selected 0",
      "key Tab", "focused ip4", "selected 0", "key Tab", "focused decimal", "selected 0",
      "key Tab", "focused ip1", "selected 0", "key Shift+Tab", "focused decimal",
      "key Shift+Tab", "focused ip4", "key Shift+Tab", "focused ip3", "key Shift+Tab",
      "focused ip2", "key Shift+Tab", "focused ip1",
      // From a result field, Tab goes on to the next input field.
      "focus SpecialIp", "key Tab", "focused decimal", "focus ip", "key Shift+Tab",
      "focused ip4"}},
    {"ClickingAFieldPlacesTheCaretWithoutSelecting",
     {"click ip2", "focused ip2", "selected"}},
    {"OctetsGiveTheirDecimalForm",
     {"focus ip1", "type 192", "focus ip2", "type 168", "focus ip3", "type 1", "focus ip4",
      "type 1", "SpecialIp = 3232235777",
      "focus ip1", "type 255", "focus ip2", "type 255", "focus ip3", "type 255", "focus ip4",
      "type 255", "SpecialIp = 4294967295",
      "focus ip1", "type 0", "focus ip2", "type 0", "focus ip3", "type 0", "focus ip4",
      "type 0", "SpecialIp = 0"}},
    {"AnOctetAbove255EmptiesTheResultAndIsPulledBackOnLeaving",
     {"key Enter", "focused ip2", "type 3", "SpecialIp = 196608", "type 0",
      "SpecialIp = 1966080", "type 0", "ip2 = 300", "SpecialIp =", "key Enter",
      "focused ip3", "ip2 = 255", "SpecialIp = 16711680"}},
    // The error names the field that is not a number, whichever field
    // changed; the field keeps what it was given and the focus stays.
    {"AnEmptiedFieldEmptiesTheResultAndEditingAnotherReportsIt",
     {"focus ip3", "key Back", "ip3 =", "SpecialIp =", "click ip1",
      "ip3 =", // leaving an empty field puts no 0 into it
      "key End", "type 5", "error '' is not a valid integer value.", "SpecialIp =",
      "ip1 = 05", "focused ip1", "focus ip3", "type 7", "SpecialIp = 83887872",
      "key Back", "key Tab", "ip3 ="}},
    {"ALoneSignIsAConversionErrorAndStaysOnLeaving",
     {"focus ip4", "key Back", "type -", "error '-' is not a valid integer value.",
      "SpecialIp =", "ip4 = -", "key Tab", "ip4 = -"}},
    {"ANegativeOctetCountsUntilTheFieldIsLeft",
     {"type -", "error '-' is not a valid integer value.", "type 1", "ip1 = -1",
      "SpecialIp = -16777216", "key Tab", "ip1 = 0", "SpecialIp = 0"}},
    // The arrow keys and the buttons step within 0 ... 255; a full field
    // takes no fourth character.
    {"ArrowKeysAndButtonsStepWithinTheBounds",
     {"key Down", "ip1 = 0", "key Up", "ip1 = 1", "SpecialIp = 16777216", "key Up",
      "ip1 = 2", "focus ip4", "type 255", "key Up", "ip4 = 255", "type 9", "ip4 = 255",
      "up ip3", "ip3 = 1", "focused ip3", "ip4 = 255", "down ip3", "down ip3", "ip3 = 0",
      "SpecialIp = 33554687"}},
    {"SteppingFromTextThatIsNotANumberStartsAtTheMinimum",
     {"key Back", "ip1 =", "key Up", "ip1 = 1", "focus ip1", "type 300", "key Up",
      "ip1 = 255", "focus ip2", "type -", "error '-' is not a valid integer value.",
      "up ip2", "ip2 = 1", "SpecialIp = 4278255616"}},
    {"OctetFieldsRefuseCharactersOtherThanDigitsSignsAndTheSeparator",
     {"key Back", "type a ,xZ", "ip1 =", "type .", "ip1 = .",
      "error '.' is not a valid integer value."}},
    // Cutting copies and deletes nothing.
    {"TheResultCannotBeEditedButCanBeCopied",
     {"focus SpecialIp", "type 12", "key Back", "key Delete", "paste 99", "SpecialIp = 0",
      "selected 0", "key Ctrl+X", "SpecialIp = 0", "clipboard 0"}},
    {"TypingADecimalDigitByDigitConvertsAfterEachDigit",
     {"focus decimal", "type 3", "ip = 0.0.0.3", "type 2", "ip = 0.0.0.32", "type 3",
      "ip = 0.0.1.67", "type 2", "ip = 0.0.12.160", "type 2", "ip = 0.0.126.66", "type 3",
      "ip = 0.4.238.151", "type 5", "ip = 0.49.81.235", "type 7", "ip = 1.237.51.53",
      "type 7", "ip = 19.68.0.25", "type 7", "ip = 192.168.1.1"}},
    {"TheDecimalRangeEndsAndBeyondThem",
     {"focus decimal", "type 0", "ip = 0.0.0.0", "focus decimal", "type 4294967295",
      "ip = 255.255.255.255", "focus decimal", "type 4294967296",
      "ip = Invalid Decimal Ip adress", "focus decimal", "type 9999999999",
      "ip = Invalid Decimal Ip adress", "focus decimal", "type 0000000001", "ip = 0.0.0.1",
      // An eleventh digit cannot be entered.
      "type 1", "decimal = 0000000001"}},
    {"TheDecimalRefusesEveryTypedCharacterButDigits",
     {"focus decimal", "type 12", "type a -.+,Z", "decimal = 12", "ip = 0.0.0.12"}},
    // Backspace is typed like a digit.
    {"BackspaceInTheDecimalDeletesAndEmptyingItEmptiesTheResult",
     {"focus decimal", "type 123", "key Back", "decimal = 12", "ip = 0.0.0.12", "key Back",
      "key Back", "decimal =", "ip =", "type 0", "ip = 0.0.0.0"}},
    {"TextPastedIntoTheDecimalSkipsTheFilter",
     {"focus decimal", "paste -5", "decimal = -5", "ip = Invalid Decimal Ip adress",
      "key Ctrl+A", "paste 10", "ip = 0.0.0.10",
      // A letter: the error names the whole field, and the result stays.
      "key End", "paste x", "decimal = 10x", "error '10x' is not a valid integer value.",
      "ip = 0.0.0.10", "focused decimal"}},
    {"APasteLongerThanTenCharactersIsCut",
     {"focus decimal", "paste 123456789012345", "decimal = 1234567890",
      "ip = 73.150.2.210", "paste 9", "decimal = 1234567890"}},
};
// clang-format on

class Form1SessionTest : public Form1LayerTest, public testing::WithParamInterface<TSession> {
protected:
    TEdit& Field(const std::string& name) {
        auto* edit = dynamic_cast<TEdit*>(form->FindComponent(name));
        if (!edit) throw std::runtime_error("no field " + name);
        return *edit;
    }
    // One "key" step's key and its modifiers.
    void PressNamed(std::string key) {
        TShiftState shift;
        for (const auto& [prefix, flag] :
             {std::pair<std::string, bool TShiftState::*>{"Shift+", &TShiftState::Shift},
              {"Ctrl+", &TShiftState::Ctrl}}) {
            if (key.rfind(prefix, 0) != 0) continue;
            shift.*flag = true;
            key.erase(0, prefix.size());
        }
        static const std::map<std::string, WORD> named{
            {"Enter", vkReturn}, {"Tab", vkTab},   {"Back", vkBack}, {"Delete", vkDelete},
            {"Up", vkUp},        {"Down", vkDown}, {"End", vkEnd}};
        const auto it = named.find(key);
        if (it != named.end()) return Key(it->second, shift);
        if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z')
            throw std::runtime_error("no key " + key);
        Key(static_cast<WORD>(key[0]), shift);
    }
    void Run(const std::string& step) {
        const std::size_t space = step.find(' ');
        const std::string word = step.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : step.substr(space + 1);
        if (rest == "=" || rest.rfind("= ", 0) == 0) {
            EXPECT_EQ(Field(word).Text(), rest.substr(std::min<std::size_t>(rest.size(), 2)));
        } else if (word == "focus") {
            Field(rest).SetFocus();
            Field(rest).SelectAll();
        } else if (word == "click") {
            Field(rest).MousePressed();
        } else if (word == "up" || word == "down") {
            auto* spin = dynamic_cast<TSpinEdit*>(&Field(rest));
            ASSERT_NE(spin, nullptr) << rest << " has no buttons";
            spin->ButtonStep(word == "up" ? +1 : -1);
        } else if (word == "type") {
            Type(rest);
        } else if (word == "paste") {
            Paste(rest);
        } else if (word == "key") {
            PressNamed(rest);
        } else if (word == "focused") {
            EXPECT_EQ(FocusedName(), rest);
            EXPECT_EQ(Desktop().focus, &Field(rest)) << "the native focus";
        } else if (word == "selected") {
            EXPECT_EQ(Focused().SelText(), rest);
        } else if (word == "clipboard") {
            EXPECT_EQ(Desktop().clipboard, rest);
        } else if (word == "error") {
            ASSERT_LT(boxesRead, Desktop().boxes.size()) << "no error box opened";
            EXPECT_EQ(Desktop().boxes[boxesRead++].text, rest);
        } else {
            FAIL() << "no such step";
        }
    }
    std::size_t boxesRead = 0;
};

TEST_P(Form1SessionTest, Holds) {
    for (const std::string& step : GetParam().steps) {
        SCOPED_TRACE(step);
        Run(step);
        if (HasFatalFailure()) return;
    }
    std::vector<std::string> unread;
    for (std::size_t i = boxesRead; i < Desktop().boxes.size(); ++i)
        unread.push_back(Desktop().boxes[i].text);
    EXPECT_EQ(unread, std::vector<std::string>{}) << "error boxes no step expected";
}

INSTANTIATE_TEST_SUITE_P(Form1, Form1SessionTest, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<TSession>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Form1LayerTest, TheWindowIsAsItsDescriptionSays) {
    EXPECT_EQ(form->Caption, " Nimbrel");
    EXPECT_EQ(form->Left, 360);
    EXPECT_EQ(form->Top, 239);
    EXPECT_EQ(form->ClientWidth, 361);
    EXPECT_EQ(form->ClientHeight, 202);
    const TForm::TFrameButtons frame = form->FrameButtons();
    EXPECT_FALSE(frame.resizable);
    EXPECT_TRUE(frame.minimize);
    EXPECT_FALSE(frame.maximize);
    // A label that sets no font of its own takes its panel's.
    EXPECT_TRUE(form->Label3->Font.Bold);
    EXPECT_FALSE(form->Label1->Font.Bold);
}

// The editing commands of a read-only result with its text selected.
const std::vector<std::string> kResultCommands{"[Undo]",  "[Cut]",    "Copy",
                                               "[Paste]", "[Delete]", "[Select All]"};

TEST_F(Form1LayerTest, EachResultCopiesTheAddressItShowsInEveryForm) {
    const std::vector<std::string> forms{"3232235777",
                                         "192.168.1.1",
                                         "C0A80101",
                                         "0xC0A80101",
                                         "11000000.10101000.00000001.00000001",
                                         "::ffff:192.168.1.1",
                                         "1.1.168.192.in-addr.arpa"};
    const std::vector<std::string> names{
        "decimal",        "dotted quad",        "hexadecimal", "hexadecimal with prefix",
        "binary, dotted", "IPv6 (IPv4-mapped)", "reverse DNS"};
    std::vector<std::string> expected = kResultCommands;
    for (std::size_t i = 0; i < forms.size(); ++i)
        expected.push_back("Copy as " + names[i] + ": " + forms[i]);
    form->ip1->SetText("192");
    form->ip2->SetText("168");
    form->ip3->SetText("1");
    form->ip4->SetText("1");
    form->decimal->SetText("3232235777");
    for (TEdit* result : {form->SpecialIp, static_cast<TEdit*>(form->ip)}) {
        SCOPED_TRACE(result->Name);
        result->SetFocus();
        result->SelectAll();
        const std::string shown = result->Text();
        for (std::size_t i = 0; i < forms.size(); ++i) {
            Desktop().clipboard = "before";
            Desktop().menuPicks = {static_cast<int>(kResultCommands.size() + i)};
            result->ContextMenu();
            EXPECT_EQ(Desktop().menus.back(), expected);
            EXPECT_EQ(Desktop().clipboard, forms[i]) << names[i];
        }
        // The result and its selection stay as they were.
        EXPECT_EQ(result->Text(), shown);
        EXPECT_EQ(result->SelText(), shown);
        EXPECT_EQ(FocusedName(), result->Name);
    }
    EXPECT_TRUE(Desktop().boxes.empty());
}

TEST_F(Form1LayerTest, TheEntriesAreDisabledWhileAResultShowsNoAddress) {
    struct Case {
        const char* what;
        TEdit* TForm1::*result;
        std::function<void(TForm1&)> make;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"an octet above 255", &TForm1::SpecialIp, [](TForm1& f) { f.ip2->SetText("300"); }, ""},
        {"a negative sum", &TForm1::SpecialIp, [](TForm1& f) { f.ip1->SetText("-1"); },
         "-16777216"},
        {"a sum above the range", &TForm1::SpecialIp, [](TForm1& f) { f.ip1->SetText("256"); }, ""},
        {"a decimal out of range", &TForm1::ip, [](TForm1& f) { f.decimal->SetText("4294967296"); },
         "Invalid Decimal Ip adress"},
        {"an empty decimal", &TForm1::ip, [](TForm1& f) { f.decimal->SetText(""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (TSpinEdit* octet : {form->ip1, form->ip2, form->ip3, form->ip4})
            octet->SetText("0");
        form->decimal->SetText("0");
        c.make(*form);
        TEdit* result = form->*c.result;
        ASSERT_EQ(result->Text(), c.shown);
        Desktop().clipboard = "before";
        Desktop().menuPicks = {8};
        result->ContextMenu();
        const std::vector<std::string>& menu = Desktop().menus.back();
        ASSERT_EQ(menu.size(), 13u);
        EXPECT_EQ(menu[8], "[Copy as hexadecimal]");
        for (std::size_t i = 6; i < menu.size(); ++i)
            EXPECT_EQ(menu[i].front(), '[') << menu[i];
        EXPECT_EQ(Desktop().clipboard, "before");
    }
    // 256.0.0.0 is no address, but 255.255.255.255 is; the octet rows' own
    // menus have no such entries.
    form->ip1->SetText("255");
    form->ip2->SetText("255");
    form->ip3->SetText("255");
    form->ip4->SetText("255");
    Desktop().menuPicks = {-1, -1};
    form->SpecialIp->ContextMenu();
    EXPECT_EQ(Desktop().menus.back()[8], "Copy as hexadecimal: FFFFFFFF");
    form->ip1->ContextMenu();
    EXPECT_EQ(Desktop().menus.back().size(), 6u);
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

TEST_F(Form1LayerTest, TabAndEnterNeverReachTheLinks) {
    for (int i = 0; i < 12; ++i) {
        Key(i % 2 ? vkTab : vkReturn);
        EXPECT_NE(dynamic_cast<TEdit*>(form->ActiveControl()), nullptr) << FocusedName();
    }
    EXPECT_TRUE(Desktop().opened.empty());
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

} // namespace
