/*
 * Checks the decimal conversions between text and integers: tables of accepted and rejected texts
 * first, then the limits where the two parsers part, then the way back to text. Each table row is
 * run through both StrToInt and StrToInt64, so a row belongs there only if both widths must treat
 * it alike. A text that fits 64 bits but not 32 goes into the width test instead.
 */
#include "IntText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct Accepted {
    std::string text;
    std::int64_t value;
    // GoogleTest finds this by argument-dependent lookup and names a case by its text; the quotes
    // make leading spaces visible.
    friend void PrintTo(const Accepted& c, std::ostream* os) { *os << "'" << c.text << "'"; }
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReadsTheNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(StrToInt(c.text), c.value);
    EXPECT_EQ(StrToInt64(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts,
                         testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"+7", 7},
                                         Accepted{"-7", -7}, Accepted{"   42", 42},
                                         Accepted{" -0", 0}, Accepted{"0000000001", 1},
                                         Accepted{"2147483647", 2147483647},
                                         Accepted{"-2147483648", -2147483648LL}));

// Each text must fail in both widths, naming itself exactly.
class StrToIntRejects : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, RaisesTheConversionErrorNamingTheText) {
    const std::string text = GetParam();
    const std::string message = "'" + text + "' is not a valid integer value";
    // The unary plus turns each lambda into a function pointer. Both then have one type, which the
    // braced list needs, and the first lambda widens its result to match.
    for (auto parse : {+[](const std::string& t) { return std::int64_t{StrToInt(t)}; },
                       +[](const std::string& t) { return StrToInt64(t); }}) {
        try {
            parse(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRejects,
                         testing::Values("", " ", "+", "-", " -", "+-1", "--1", "1 ", "1a", "a1",
                                         "1.0", "1,000", "$FF", "0x10", "x10", "\t1", "1\n", "\xff",
                                         "99999999999999999999", "9223372036854775808",
                                         "-9223372036854775809"));

TEST(StrToInt, WidthDecidesWhatIsTooWide) {
    EXPECT_THROW(StrToInt("2147483648"), EConvertError);
    EXPECT_THROW(StrToInt("-2147483649"), EConvertError);
    // 2^32 has 32 zero low bits, so a parser that merely narrowed the value would return 0 here
    // instead of throwing.
    EXPECT_THROW(StrToInt("4294967296"), EConvertError);
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
}

TEST(StrToInt, ReadsToTheEndOfTheTextNotToTheFirstNul) {
    EXPECT_THROW(StrToInt(std::string("1\0", 2)), EConvertError);
    // The octal escape takes three digits, so this is '1', NUL, '2'. The explicit length keeps
    // what follows the NUL.
    EXPECT_THROW(StrToInt64(std::string("1\0002", 3)), EConvertError);
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(10), "10");
    EXPECT_EQ(IntToStr(-16777216), "-16777216");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
    // The lowest value has no positive counterpart in 64 bits, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

} // namespace
