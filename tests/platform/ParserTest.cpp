// Window descriptions: the parser's reading and its errors.
#include "FormDescription.h"

#include <gtest/gtest.h>

namespace {

// The description starts on the raw string's first line, so line numbers can be counted straight
// from the text.
TEST(ParseDescription, ReadsNestedObjectsAndEveryKindOfValue) {
    const TObjectDesc root = ParseDescription(R"(object Form1: TForm1
  Left = -3
  Caption = 'It''s' + ' ok'#33
  Font.Style = [fsBold, fsUnderline]
  Empty = []
  Flag = True
  object a: TEdit
    Text =
      'one ' +
      'two'
  end
end
)");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter vector.
    ASSERT_EQ(root.properties.size(), 5u);
    EXPECT_EQ(root.properties[0].value.integer, -3);
    // The doubled quote gives one apostrophe, '+' joins the second literal, and #33 adds character
    // 33, '!', with no '+' before it.
    EXPECT_EQ(root.properties[1].value.text, "It's ok!");
    EXPECT_EQ(root.properties[2].name, "Font.Style");
    EXPECT_EQ(root.properties[2].value.set, (std::vector<std::string>{"fsBold", "fsUnderline"}));
    EXPECT_TRUE(root.properties[3].value.set.empty());
    // A bare word such as True is kept as its text, not turned into a number.
    EXPECT_EQ(root.properties[4].value.text, "True");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].line, 7);
    // A text may begin on the line after '=' and go on after a trailing '+'.
    EXPECT_EQ(root.children[0].properties[0].value.text, "one two");
}

struct Broken {
    const char* text;
    int line;
    const char* says;
};

TEST(ParseDescription, NamesTheLineAndTheWordOfAFault) {
    const Broken cases[] = {
        {"", 1, "expected 'object'"},
        {"thing Form1: TForm1\nend", 1, "expected 'object', found 'thing'"},
        {"object Form1 TForm1\nend", 1, "expected ':' after 'Form1'"},
        {"object Form1: TForm1\n  Left 3\nend", 2, "expected '=' after 'Left'"},
        {"object Form1: TForm1\n  Left = ,\nend", 2, "expected a value for 'Left', found ','"},
        {"object Form1: TForm1\n  Caption = 'open\nend", 2, "text not closed"},
        {"object Form1: TForm1\n  Left = 12x\nend", 2, "expected a number, found '12x'"},
        {"object Form1: TForm1\n  Font.Style = [fsBold fsItalic]\nend", 2, "expected ','"},
        {"object Form1: TForm1\n  object a: TEdit\n  end\n", 4, "'end' missing for object 'Form1'"},
        {"object Form1: TForm1\nend\nend", 3, "expected the end of the description, found 'end'"},
        {"object Form1: TForm1\n  Caption = 'a' +\nend", 3, "expected a text after '+'"},
        {"object Form1: TForm1\n  Caption = #999\nend", 2, "character code"},
    };
    for (const Broken& c : cases) {
        try {
            ParseDescription(c.text);
            // Reached only when nothing was thrown. It fails the test without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EDescriptionError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << "\n" << e.what();
            // Only a part of the message is compared, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)),
                      std::string::npos);
        }
    }
}

} // namespace
