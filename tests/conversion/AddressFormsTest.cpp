/*
 * Checks the address conversions in both directions. The parameterised cases run each writer in
 * kAddressForms on one address and compare its text, by position, with the text expected there.
 * The two plain tests give AddressOfDecimal and AddressOfDottedQuad texts that must yield an exact
 * value, then near misses that must yield nullopt. Since the expected texts are matched by index,
 * reordering the table means reordering every case.
 */
#include "AddressForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct FormsCase {
    std::uint32_t address;
    // One text for each entry of kAddressForms, in its order. The test loops to the table's size,
    // so the two lengths must change together.
    std::array<std::string, 7> forms;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its address.
    friend void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.address; }
};

class AddressFormsOf : public testing::TestWithParam<FormsCase> {};

TEST_P(AddressFormsOf, EachFormInItsPlace) {
    for (std::size_t i = 0; i < kAddressForms.size(); ++i)
        EXPECT_EQ(kAddressForms[i].write(GetParam().address), GetParam().forms[i])
            << kAddressForms[i].name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressFormsOf,
    testing::Values(FormsCase{3232235777u,
                              {"3232235777", "192.168.1.1", "C0A80101", "0xC0A80101",
                               "11000000.10101000.00000001.00000001", "::ffff:192.168.1.1",
                               "1.1.168.192.in-addr.arpa"}},
                    FormsCase{0u,
                              {"0", "0.0.0.0", "00000000", "0x00000000",
                               "00000000.00000000.00000000.00000000", "::ffff:0.0.0.0",
                               "0.0.0.0.in-addr.arpa"}},
                    FormsCase{4294967295u,
                              {"4294967295", "255.255.255.255", "FFFFFFFF", "0xFFFFFFFF",
                               "11111111.11111111.11111111.11111111", "::ffff:255.255.255.255",
                               "255.255.255.255.in-addr.arpa"}},
                    // Leading zeros in hexadecimal, none in the octets.
                    FormsCase{167772161u,
                              {"167772161", "10.0.0.1", "0A000001", "0x0A000001",
                               "00001010.00000000.00000000.00000001", "::ffff:10.0.0.1",
                               "1.0.0.10.in-addr.arpa"}},
                    // Every octet its own, to catch one put in the wrong place.
                    FormsCase{16909060u,
                              {"16909060", "1.2.3.4", "01020304", "0x01020304",
                               "00000001.00000010.00000011.00000100", "::ffff:1.2.3.4",
                               "4.3.2.1.in-addr.arpa"}},
                    FormsCase{2882400018u,
                              {"2882400018", "171.205.239.18", "ABCDEF12", "0xABCDEF12",
                               "10101011.11001101.11101111.00010010", "::ffff:171.205.239.18",
                               "18.239.205.171.in-addr.arpa"}}));

TEST(AddressOfResult, ADecimalInRangeAndNothingElse) {
    EXPECT_EQ(AddressOfDecimal("3232235777"), 3232235777u);
    EXPECT_EQ(AddressOfDecimal("0"), 0u);
    EXPECT_EQ(AddressOfDecimal("4294967295"), 4294967295u);
    // 4294967296 is one past the largest address. The eleven-digit text is refused although its
    // value, 1, is in range.
    for (const char* text :
         {"", "4294967296", "-16777216", "9999999999", "00000000001", " 1", "1 ", "+1", "1.0"})
        EXPECT_EQ(AddressOfDecimal(text), std::nullopt) << "'" << text << "'";
}

TEST(AddressOfResult, ADottedQuadAndNothingElse) {
    EXPECT_EQ(AddressOfDottedQuad("192.168.1.1"), 3232235777u);
    EXPECT_EQ(AddressOfDottedQuad("0.0.0.0"), 0u);
    EXPECT_EQ(AddressOfDottedQuad("255.255.255.255"), 4294967295u);
    // 256 is one past an octet's largest value; the others have a part too few, too many, empty or
    // malformed.
    for (const char* text : {"", "Invalid Decimal Ip adress", "256.0.0.0", "1.2.3", "1.2.3.4.",
                             "1..2.3", "1.2.3.4 ", "1000.0.0.0", "1.2.3.-4", "1.2.3.4.5"})
        EXPECT_EQ(AddressOfDottedQuad(text), std::nullopt) << "'" << text << "'";
}

} // namespace
