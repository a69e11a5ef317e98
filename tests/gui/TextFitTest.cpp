// Every field shows its widest legal text whole, and no label runs into the
// control beside it, measured as the platform draws the window's fonts.
#include "Unit1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextFitTest : public testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->CreateForm(form);
    }
    void TearDown() override { delete form; }

    TForm1* form = nullptr;
};

TEST_F(TextFitTest, EveryFieldShowsItsWidestTextWhole) {
    const struct {
        TEdit* field;
        std::string text;
    } cases[] = {
        {form->ip1, "888"},
        {form->ip2, "888"},
        {form->ip3, "888"},
        {form->ip4, "888"},
        {form->SpecialIp, "4294967295"},
        {form->decimal, "4294967295"},
        {form->ip, "255.255.255.255"},
        {form->ip, "Invalid Decimal Ip adress"},
    };
    for (const auto& c : cases)
        EXPECT_LE(TextWidth(c.field->Font, c.text), c.field->TextAreaWidth())
            << c.field->Name << " cannot show \"" << c.text << "\" whole";
}

TEST_F(TextFitTest, NoLabelRunsIntoTheControlBesideIt) {
    const struct {
        TLabel* label;
        TControl* beside;
    } cases[] = {
        {form->Label3, form->ip2},        {form->Label5, form->ip3},
        {form->Label6, form->ip4},        {form->Label9, form->WEBLabel1},
        {form->Label10, form->WEBLabel2},
    };
    for (const auto& c : cases)
        EXPECT_LT(c.label->Left + TextWidth(c.label->Font, c.label->Caption), c.beside->Left)
            << "\"" << c.label->Caption << "\" runs into " << c.beside->Name;
}

} // namespace
