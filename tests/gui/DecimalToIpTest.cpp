// The Decimal To Ip panel, driven through FLTK's event dispatch.
#include "Form1Fixture.h"

namespace {

// Type sends its keys to the window, which passes them to the focused field, so each test starts
// with the focus in decimal.
class DecimalToIpTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        form->decimal->SetFocus();
    }
};

TEST_F(DecimalToIpTest, TypingDigitByDigitConvertsAfterEachDigit) {
    const std::string digits = "3232235777";
    const std::vector<std::string> expected{
        "0.0.0.3",     "0.0.0.32",    "0.0.1.67",    "0.0.12.160", "0.0.126.66",
        "0.4.238.151", "0.49.81.235", "1.237.51.53", "19.68.0.25", "192.168.1.1"};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        Type(digits.substr(i, 1));
        EXPECT_EQ(form->ip->Text(), expected[i]) << digits.substr(0, i + 1);
    }
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(DecimalToIpTest, TheRangeEndsAndBeyondThem) {
    // 4294967295 is 2^32 - 1, the largest value four octets hold. The case with leading zeros must
    // stay last: its ten characters fill the field, which the check after the loop relies on.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.0.0.0"},
        {"4294967295", "255.255.255.255"},
        {"4294967296", "Invalid Decimal Ip adress"},
        {"9999999999", "Invalid Decimal Ip adress"},
        {"0000000001", "0.0.0.1"},
    };
    for (const auto& [decimal, ip] : cases) {
        Retype(*form->decimal, decimal);
        EXPECT_EQ(form->ip->Text(), ip) << decimal;
    }
    // An eleventh digit cannot be entered.
    Type("1");
    EXPECT_EQ(form->decimal->Text(), "0000000001");
}

TEST_F(DecimalToIpTest, RefusesEveryTypedCharacterButDigits) {
    Retype(*form->decimal, "12");
    Type("a -.+,Z");
    EXPECT_EQ(form->decimal->Text(), "12");
    EXPECT_EQ(form->ip->Text(), "0.0.0.12");
    EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(DecimalToIpTest, DeletingAllEmptiesTheResultAndZeroComesBack) {
    // One Backspace is enough, because entering the field selected its text.
    Key(FL_BackSpace, "\b");
    EXPECT_EQ(form->decimal->Text(), "");
    EXPECT_EQ(form->ip->Text(), "");
    Type("0");
    EXPECT_EQ(form->ip->Text(), "0.0.0.0");
    EXPECT_TRUE(errorBoxes.empty());
}

// A paste brings in text that typing cannot, so the conversion has to deal with it: "-5" is a
// number out of range and gives the in-band text, while "10x" is no number and brings up an error
// box.
TEST_F(DecimalToIpTest, PastedTextSkipsTheFilter) {
    Paste("-5");
    EXPECT_EQ(form->decimal->Text(), "-5");
    EXPECT_EQ(form->ip->Text(), "Invalid Decimal Ip adress");
    // Selecting all first makes the paste replace "-5" instead of adding to it.
    Ctrl('a');
    Paste("10");
    EXPECT_EQ(form->ip->Text(), "0.0.0.10");
    // A letter: the error names the whole field, and the result stays.
    Key(FL_End);
    Paste("x");
    EXPECT_EQ(form->decimal->Text(), "10x");
    // Comparing the whole list also checks that the earlier pastes, "-5" included, raised no box.
    EXPECT_EQ(ErrorMessages(), std::vector<std::string>{"'10x' is not a valid integer value."});
    EXPECT_EQ(form->ip->Text(), "0.0.0.10");
    EXPECT_EQ(Focused(), form->decimal);
}

// The first ten characters are kept, and the result is that of the cut text: 1234567890 is 73 *
// 2^24 + 150 * 2^16 + 2 * 256 + 210. The field is then full, so a further paste adds nothing.
TEST_F(DecimalToIpTest, APasteLongerThanTenCharactersIsCut) {
    Paste("123456789012345");
    EXPECT_EQ(form->decimal->Text(), "1234567890");
    EXPECT_EQ(form->ip->Text(), "73.150.2.210");
    Paste("9");
    EXPECT_EQ(form->decimal->Text(), "1234567890");
}

TEST_F(DecimalToIpTest, EnterTogglesWithTheResultSelectedAndGoesNoFurther) {
    Retype(*form->decimal, "3232235777");
    Enter();
    EXPECT_EQ(Focused(), form->ip);
    EXPECT_TRUE(HasNativeFocus(*form->ip));
    EXPECT_EQ(form->ip->SelText(), "192.168.1.1");
    // Copying checks the selection in the native widget too, not just what SelText reports.
    Ctrl('c');
    EXPECT_EQ(Clipboard(), "192.168.1.1");
    // The result cannot be edited.
    Type("1");
    Key(FL_BackSpace, "\b");
    Paste("2");
    EXPECT_EQ(form->ip->Text(), "192.168.1.1");
    // The keypad's Enter has a key code of its own, so the way back covers it as well.
    Key(FL_KP_Enter, "\r");
    EXPECT_EQ(Focused(), form->decimal);
    EXPECT_EQ(form->decimal->Text(), "3232235777") << "a consumed Enter types nothing";
}

} // namespace
