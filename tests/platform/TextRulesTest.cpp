// The layer's text rules: the error box's full stop and keys, how edits
// count, cut and clean text and find what a change changed, and what joins
// a run of typing for undo.
#include "EditText.h"
#include "EditUndo.h"
#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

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

TEST(ChangedStretch, IsWhatLiesBetweenTheCommonStartAndEndInWholeCharacters) {
    struct Case {
        std::string was, now;
        TChangedStretch changed;
    };
    const Case cases[] = {
        {"", "", {0, 0, 0}},
        {"abc", "abc", {3, 0, 0}},
        {"", "12", {0, 0, 2}},
        {"12", "", {0, 2, 0}},
        {"192", "1920", {3, 0, 1}}, // typed at the end
        {"3221225472", "3232235520", {2, 8, 8}},
        {"aXb", "ab", {1, 1, 0}}, // removed in the middle
        {"aa", "aaa", {2, 0, 1}}, // a repeat: the start comes first
        // U+00E9 and U+00E8 share their first byte: the start stops before it.
        {"\xC3\xA9", "\xC3\xA8", {0, 2, 2}},
        {"1\xC3\xA9", "1\xC3\xA8", {1, 2, 2}},
        // U+00E9 and U+0129 share their last byte: the end starts after it.
        {"\xC3\xA9", "\xC4\xA9", {0, 2, 2}},
        {"\xC3\xA9"
         "2",
         "\xC4\xA9"
         "2",
         {0, 2, 2}},
        // A four-byte character against one that shares three of its bytes.
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", {0, 4, 4}},
        {"a\xE2\x82\xAC", "a", {1, 3, 0}},
        {"\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC", {3, 0, 3}},
    };
    for (const auto& [was, now, changed] : cases) {
        const TChangedStretch found = ChangedStretch(was, now);
        EXPECT_EQ(found, changed) << was << " -> " << now << ": " << found.start << ", "
                                  << found.removed << ", " << found.inserted;
        // What is left of both is valid text.
        EXPECT_EQ(MakeValidUtf8(was.substr(found.start, found.removed)),
                  was.substr(found.start, found.removed));
        EXPECT_EQ(MakeValidUtf8(now.substr(found.start, found.inserted)),
                  now.substr(found.start, found.inserted));
    }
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

TEST(MessageBoxKeyAction, EnterSpaceEscapeCloseAndCtrlCOrCtrlInsertCopy) {
    TShiftState ctrl;
    ctrl.Ctrl = true;
    const std::tuple<WORD, TShiftState, TMessageBoxKey> cases[] = {
        {vkReturn, {}, TMessageBoxKey::Close},  {vkSpace, {}, TMessageBoxKey::Close},
        {vkEscape, {}, TMessageBoxKey::Close},  {'C', ctrl, TMessageBoxKey::Copy},
        {vkInsert, ctrl, TMessageBoxKey::Copy}, {'C', {}, TMessageBoxKey::Ignore},
        {vkInsert, {}, TMessageBoxKey::Ignore}, {'V', ctrl, TMessageBoxKey::Ignore},
        {vkTab, {}, TMessageBoxKey::Ignore},
    };
    for (const auto& [key, shift, action] : cases)
        EXPECT_EQ(MessageBoxKeyAction(key, shift), action) << key;
}

// Each case is a sequence of changes and what an undo would bring back
// after the last: a typed change is (was, now, where it was typed with the
// selection's length, the caret after it), the others are typed = false.
TEST(EditUndo, ATypedCharacterJoinsTheRunOnlyWhereTheRunLeftOff) {
    using C = TEditUndo::TChange;
    struct Case {
        const char* what;
        std::vector<C> changes;
        std::optional<std::string> target;
    };
    const Case cases[] = {
        {"nothing yet", {}, std::nullopt},
        {"one character", {{"", "1", true, 0, 0, 1}}, ""},
        {"a run of typing", {{"", "1", true, 0, 0, 1}, {"1", "12", true, 1, 0, 2}}, ""},
        {"typed elsewhere", {{"", "1", true, 0, 0, 1}, {"1", "21", true, 0, 0, 1}}, "1"},
        {"typed over a selection",
         {{"ab", "ab1", true, 2, 0, 3}, {"ab1", "ab2", true, 2, 1, 3}},
         "ab1"},
        {"typed over a selection that starts where the run left off",
         {{"x", "1x", true, 0, 0, 1}, {"1x", "12", true, 1, 1, 2}},
         "1x"},
        {"the text changed under the run",
         {{"", "1", true, 0, 0, 1}, {"x", "x2", true, 1, 0, 2}},
         "x"},
        {"a deletion ends the run",
         {{"", "12", true, 1, 0, 2}, {"12", "1", false, 0, 0, 1}, {"1", "13", true, 1, 0, 2}},
         "1"},
        {"a paste is an edit of its own",
         {{"", "1", true, 0, 0, 1}, {"1", "1ab", false, 0, 0, 3}},
         "1"},
        {"after an undo, a second one redoes",
         {{"", "12", true, 1, 0, 2}, {"12", "", false, 0, 0, 0}},
         "12"},
    };
    for (const Case& c : cases) {
        TEditUndo undo;
        for (const C& change : c.changes)
            undo.Record(change);
        EXPECT_EQ(undo.Target(), c.target) << c.what;
    }
    // Text set by code leaves nothing to undo, and no run to join.
    TEditUndo undo;
    undo.Record({"", "1", true, 0, 0, 1});
    undo.Forget();
    EXPECT_EQ(undo.Target(), std::nullopt);
    undo.Record({"1", "12", true, 1, 0, 2});
    EXPECT_EQ(undo.Target(), "1");
}

} // namespace
