// The window's scale: the rounding of MulDiv, and the density an Xft.dpi
// value or the desktop's XSETTINGS stand for.
#include "Scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// -1 stands for "no result" here, both for a quotient outside int and for a divisor of zero. 202 *
// 120 / 96 is 252.5 and gives 253, while -11 * 144 / 96 is -16.5 and gives -17, so adding a half
// and rounding down would not do. INT_MAX * 2 / 2 must come back whole, which needs a product
// wider than 32 bits.
TEST(MulDivRound, RoundsToTheNearestWithHalvesAwayFromZero) {
    struct Case {
        int a, b, c, result;
    };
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

// -1 is also a true quotient (-1 * 96 / 96), which only the optional can tell from a failure.
// INT_MIN * 96 / 96 still fits, and 97 for 96 takes it just below the range.
TEST(MulDivChecked, IsNoneForWhatDoesNotFitAndNeverAWrongMinusOne) {
    EXPECT_EQ(MulDivChecked(361, 192, 96), 722);
    EXPECT_EQ(MulDivChecked(-11, 120, 96), -14);
    EXPECT_EQ(MulDivChecked(-1, 96, 96), -1);
    EXPECT_EQ(MulDivChecked(INT_MAX, 96, 96), INT_MAX);
    EXPECT_EQ(MulDivChecked(INT_MIN, 96, 96), INT_MIN);
    EXPECT_EQ(MulDivChecked(INT_MAX, 192, 96), std::nullopt);
    EXPECT_EQ(MulDivChecked(INT_MIN, 97, 96), std::nullopt);
    EXPECT_EQ(MulDivChecked(5, 5, 0), std::nullopt);
}

TEST(DensityFromResource, TakesASaneNumberElse96) {
    const std::pair<const char*, int> cases[] = {
        {"96", 96},    {"144", 144}, {"120.0", 120}, {"96.5", 97},    {" 192", 192},
        {"192 ", 192}, {"48", 48},   {"480", 480},   {"47", 96},      {"481", 96},
        {"0", 96},     {"-144", 96}, {"", 96},       {"high", 96},    {"144dpi", 96},
        {"nan", 96},   {"inf", 96},  {"1e400", 96},  {"1.44e2", 144},
    };
    for (const auto& [value, density] : cases)
        EXPECT_EQ(DensityFromResource(value), density) << "'" << value << "'";
    // Null stands outside the table because the loop streams each value into its message, and
    // streaming a null char pointer is undefined.
    EXPECT_EQ(DensityFromResource(nullptr), 96);
}

// A density out of range becomes 96, not the nearer bound: 481 does not give 480.
TEST(SaneDensity, TakesOnly48To480) {
    EXPECT_EQ(SaneDensity(47), 96);
    EXPECT_EQ(SaneDensity(48), 48);
    EXPECT_EQ(SaneDensity(480), 480);
    EXPECT_EQ(SaneDensity(481), 96);
    EXPECT_EQ(SaneDensity(0), 96);
}

// XSETTINGS as a settings manager writes them, in either byte order.
class TSettings {
public:
    // The header is 12 bytes: the byte order and three unused bytes, the serial, the count. Head
    // relies on the count lying at offset 8.
    explicit TSettings(bool bigEndian) : big_(bigEndian) {
        bytes_ = {static_cast<unsigned char>(big_ ? 1 : 0), 0, 0, 0};
        Card32(7); // the serial
        Card32(0); // the count, set as settings are added
    }
    // A negative value is stored as its two's complement bits, so -1 becomes four bytes of 0xff.
    TSettings& Integer(const std::string& name, std::int32_t value) {
        Head(0, name);
        Card32(static_cast<std::uint32_t>(value));
        return *this;
    }
    // The length written is that of the text without its padding: "Adwaita" says 7 and takes 8
    // bytes.
    TSettings& String(const std::string& name, const std::string& value) {
        Head(1, name);
        Card32(static_cast<std::uint32_t>(value.size()));
        Padded(value);
        return *this;
    }
    // No length precedes the eight value bytes, so a reader must know from the type how far to
    // skip.
    TSettings& Color(const std::string& name) {
        Head(2, name);
        for (int i = 0; i < 8; ++i)
            bytes_.push_back(0xff);
        return *this;
    }
    // Public so that tests can cut the bytes short or overwrite them. The count is kept current,
    // so they form a complete message after each call.
    std::vector<unsigned char> bytes_;

private:
    // Writes what each setting has before its value. For "Xft/DPI" that is 4 bytes, the name
    // padded from 7 to 8, and 4 for the serial: 16 in all.
    void Head(unsigned char type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        Card16(static_cast<std::uint16_t>(name.size()));
        Padded(name);
        Card32(3); // the serial of its last change
        ++count_;
        const std::vector<unsigned char> count = Number(count_, 4);
        std::copy(count.begin(), count.end(), bytes_.begin() + 8);
    }
    // Byte i of the value, counted from the lowest, goes to place i, or to the mirrored place for
    // MSB first: 7 in four bytes is 07 00 00 00 or 00 00 00 07.
    std::vector<unsigned char> Number(std::uint32_t value, int size) const {
        std::vector<unsigned char> out(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i)
            out[static_cast<std::size_t>(big_ ? size - 1 - i : i)] =
                static_cast<unsigned char>(value >> (8 * i));
        return out;
    }
    void Card16(std::uint16_t value) { Append(Number(value, 2)); }
    void Card32(std::uint32_t value) { Append(Number(value, 4)); }
    void Append(const std::vector<unsigned char>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }
    // Pads by the size of the whole message, which equals padding the text only because each text
    // starts at a multiple of four.
    void Padded(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        while (bytes_.size() % 4)
            bytes_.push_back(0);
    }
    bool big_;
    std::uint32_t count_ = 0;
};

std::optional<int> Density(const TSettings& settings) {
    return DensityFromSettings(settings.bytes_.data(), settings.bytes_.size());
}

// The value counts 1024ths of a dot per inch. The similar names on both sides carry other
// densities, so matching by prefix would give 300 or 200 instead of 144.
TEST(DensityFromSettings, ReadsXftDpiPastOtherSettingsInEitherByteOrder) {
    for (const bool big : {false, true}) {
        TSettings settings(big);
        settings.String("Net/ThemeName", "Adwaita")
            .Color("Gtk/Color")
            .Integer("Xft/DPIX", 300 * 1024)
            .Integer("Xft/Antialias", 1)
            .Integer("Xft/DPI", 144 * 1024)
            .Integer("Xft/DPI2", 200 * 1024);
        EXPECT_EQ(Density(settings), 144) << (big ? "MSB first" : "LSB first");
    }
}

// 100000 / 1024 is 97.66 and gives 98.
TEST(DensityFromSettings, RoundsAndIsNoneForTheDefaultAnAbsentOrAMalformedSetting) {
    struct Case {
        std::int32_t value;
        std::optional<int> density;
    };
    const Case cases[] = {
        {98304, 96}, {100000, 98}, {122880, 120}, {-1, std::nullopt}, {0, std::nullopt},
    };
    for (const Case& c : cases) {
        TSettings settings(false);
        settings.Integer("Xft/DPI", c.value);
        EXPECT_EQ(Density(settings), c.density) << c.value;
    }
    // Names must match in full and in case.
    TSettings none(false);
    none.String("Xft/DPI-name", "144").Integer("Xft/dpi", 144 * 1024);
    EXPECT_EQ(Density(none), std::nullopt) << "no Xft/DPI";
    // Cut anywhere, the settings give nothing and are read no further than
    // they go; a wrong byte order or type is no setting.
    TSettings whole(false);
    whole.String("Net/ThemeName", "Adwaita").Integer("Xft/DPI", 144 * 1024);
    // The DPI value fills the last four of the 68 bytes, so no cut holds all of it. Each cut is
    // copied to a vector of its own size, which lets a memory checker notice a read past the end.
    for (std::size_t size = 0; size < whole.bytes_.size(); ++size) {
        const std::vector<unsigned char> cut(whole.bytes_.begin(),
                                             whole.bytes_.begin() + static_cast<long>(size));
        EXPECT_EQ(DensityFromSettings(cut.data(), cut.size()), std::nullopt) << size << " bytes";
    }
    std::vector<unsigned char> bytes = whole.bytes_;
    bytes[0] = 2;
    EXPECT_EQ(DensityFromSettings(bytes.data(), bytes.size()), std::nullopt) << "byte order 2";
    bytes = whole.bytes_;
    // Byte 12, right after the header, is the type of the first setting. An unknown type has an
    // unknown length, so the intact Xft/DPI behind it cannot be reached.
    bytes[12] = 3;
    EXPECT_EQ(DensityFromSettings(bytes.data(), bytes.size()), std::nullopt) << "type 3";
    EXPECT_EQ(DensityFromSettings(nullptr, 0), std::nullopt);
}

} // namespace
