// The layer's text rules: the error box's full stop, and
// how edits count, cut and clean text.
#include "EditText.h"
#include "ErrorReport.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxText, AppendsAFullStopAfterACharacterThatSortsAfterIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Done.", "Done."},
        {"Why?", "Why?."},  // '?' sorts after '.'
        {"Stop!", "Stop!"}, // '!' sorts before '.'
        {"a-", "a-"},
        {"a/", "a/."},
        {"caf\xC3\xA9", "caf\xC3\xA9."},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(MakeValidUtf8, ReplacesEachStrayByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"a\xC3", "a\xEF\xBF\xBD"},                               // cut sequence
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [raw, valid] : cases)
        EXPECT_EQ(MakeValidUtf8(raw), valid);
}

TEST(Utf8Prefix, CountsCharactersAndNeverSplitsOne) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";
    EXPECT_EQ(Utf8Length(text), 4u);
    EXPECT_EQ(Utf8Prefix(text, 0), "");
    EXPECT_EQ(Utf8Prefix(text, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8Prefix(text, 3), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8Prefix(text, 9), text);
}

TEST(CleanPastedText, KeepsTheFirstLineUpToANul) {
    EXPECT_EQ(CleanPastedText("12\n34"), "12");
    EXPECT_EQ(CleanPastedText("12\r\n34"), "12");
    EXPECT_EQ(CleanPastedText(std::string("1\0002", 3)), "1");
    EXPECT_EQ(CleanPastedText("\t1"), "\t1");
    EXPECT_EQ(CleanPastedText("\xFF"), "\xEF\xBF\xBD");
}

TEST(CharCodeOf, GivesLatin1CodesAndAQuestionMarkBeyond) {
    EXPECT_EQ(CharCodeOf("7"), '7');
    EXPECT_EQ(static_cast<unsigned char>(CharCodeOf("\xC3\xA9")), 0xE9);
    EXPECT_EQ(CharCodeOf("\xE2\x82\xAC"), '?');
    EXPECT_EQ(Utf8OfCharCode(0xE9), "\xC3\xA9");
    EXPECT_FALSE(IsTypedText("\r"));
    EXPECT_FALSE(IsTypedText(""));
    EXPECT_TRUE(IsTypedText(" "));
}

} // namespace
