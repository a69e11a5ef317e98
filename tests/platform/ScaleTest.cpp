// The window's scale: the rounding of MulDiv, and the density an Xft.dpi
// value stands for.
#include "Scale.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MulDivRound, RoundsToTheNearestWithHalvesAwayFromZero) {
    struct Case {
        int a, b, c, result;
    };
    // Halves go away from zero on both sides: -11 * 144 / 96 is -16.5 and gives -17, while 7 * 1 /
    // 2 is 3.5 and gives 4. The result -1 also marks failure, for a quotient beyond int or a zero
    // divisor.
    const Case cases[] = {
        {361, 120, 96, 451}, // 451.25
        {202, 120, 96, 253}, // 252.5
        {105, 144, 96, 158}, // 157.5
        {-11, 144, 96, -17}, // -16.5
        {-11, 120, 96, -14}, // -13.75
        {11, -144, 96, -17}, // sign of the multiplier
        {11, 144, -96, -17}, // and of the divisor
        {-11, 144, -96, 17}, {7, 1, 2, 4},
        {0, 192, 96, 0},     {INT_MAX, 2, 2, INT_MAX}, // no overflow on the way
        {INT_MAX, 2, 1, -1},                           // the result does not fit
        {5, 5, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

TEST(MulDivChecked, IsNoneForWhatDoesNotFitAndNeverAWrongMinusOne) {
    EXPECT_EQ(MulDivChecked(361, 192, 96), 722);
    EXPECT_EQ(MulDivChecked(-11, 120, 96), -14);
    // Here -1 is a true quotient. MulDivRound's callers could not tell it from a failure, but the
    // optional keeps the two apart.
    EXPECT_EQ(MulDivChecked(-1, 96, 96), -1);
    EXPECT_EQ(MulDivChecked(INT_MAX, 96, 96), INT_MAX);
    EXPECT_EQ(MulDivChecked(INT_MIN, 96, 96), INT_MIN);
    EXPECT_EQ(MulDivChecked(INT_MAX, 192, 96), std::nullopt);
    // One step of the multiplier past the divisor is enough to push the quotient below INT_MIN.
    EXPECT_EQ(MulDivChecked(INT_MIN, 97, 96), std::nullopt);
    EXPECT_EQ(MulDivChecked(5, 5, 0), std::nullopt);
}

TEST(DensityFromResource, TakesASaneNumberElse96) {
    // Both ends of 48 to 480 are accepted, spaces around the number are ignored, and a fraction is
    // rounded, so 96.5 gives 97. Letters after the number spoil the whole value: 144dpi gives 96,
    // not 144. An exponent is read, so 1.44e2 is 144.
    const std::pair<const char*, int> cases[] = {
        {"96", 96},    {"144", 144}, {"120.0", 120}, {"96.5", 97},    {" 192", 192},
        {"192 ", 192}, {"48", 48},   {"480", 480},   {"47", 96},      {"481", 96},
        {"0", 96},     {"-144", 96}, {"", 96},       {"high", 96},    {"144dpi", 96},
        {"nan", 96},   {"inf", 96},  {"1e400", 96},  {"1.44e2", 144},
    };
    for (const auto& [value, density] : cases)
        EXPECT_EQ(DensityFromResource(value), density) << "'" << value << "'";
    // A null pointer is treated like the empty string above.
    EXPECT_EQ(DensityFromResource(nullptr), 96);
}

// A value outside the range is replaced, not clamped: 481 gives 96 rather than 480.
TEST(SaneDensity, TakesOnly48To480) {
    EXPECT_EQ(SaneDensity(47), 96);
    EXPECT_EQ(SaneDensity(48), 48);
    EXPECT_EQ(SaneDensity(480), 480);
    EXPECT_EQ(SaneDensity(481), 96);
    EXPECT_EQ(SaneDensity(0), 96);
}

} // namespace
