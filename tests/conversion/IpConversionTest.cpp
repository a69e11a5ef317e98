/*
 * Checks the conversions between an IPv4 address's decimal text and its four octets, in both
 * directions. Tables of cases fix the results, the in-band text for values out of range and the
 * messages of the errors raised for text that is no integer. A round trip then feeds the output of
 * DecimalToIp back through IpToDecimal over a wide sample of 32-bit values.
 */
#include "IpConversion.h"
#include "IntText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace {

struct DecimalCase {
    std::string decimal;
    std::string ip;
    // GoogleTest finds this by argument lookup and shows the input in its reports; without it, it
    // would dump the struct's bytes.
    friend void PrintTo(const DecimalCase& c, std::ostream* os) { *os << "'" << c.decimal << "'"; }
};

class DecimalToIpGives : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalToIpGives, TheDottedQuadOrTheInBandText) {
    EXPECT_EQ(DecimalToIp(GetParam().decimal), GetParam().ip);
}

// 3232235777 is 192 * 16777216 + 168 * 65536 + 1 * 256 + 1. Leading zeros, blanks and a plus sign
// are accepted. Integers outside 0 to 4294967295 give the in-band text and no exception, up to
// both ends of the signed 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalToIpGives,
    testing::Values(DecimalCase{"0", "0.0.0.0"}, DecimalCase{"4294967295", "255.255.255.255"},
                    DecimalCase{"16777216", "1.0.0.0"}, DecimalCase{"3232235777", "192.168.1.1"},
                    DecimalCase{"0000000001", "0.0.0.1"}, DecimalCase{"65536", "0.1.0.0"},
                    DecimalCase{"256", "0.0.1.0"}, DecimalCase{"  +10", "0.0.0.10"},
                    DecimalCase{"4294967296", "Invalid Decimal Ip adress"},
                    DecimalCase{"-1", "Invalid Decimal Ip adress"},
                    DecimalCase{"9999999999", "Invalid Decimal Ip adress"},
                    DecimalCase{"-9223372036854775808", "Invalid Decimal Ip adress"},
                    DecimalCase{"9223372036854775807", "Invalid Decimal Ip adress"}));

void PrintOctets(const std::array<std::string, 4>& o, std::ostream* os) {
    *os << "'" << o[0] << "' '" << o[1] << "' '" << o[2] << "' '" << o[3] << "'";
}

struct OctetCase {
    std::array<std::string, 4> octets;
    std::string decimal;
    friend void PrintTo(const OctetCase& c, std::ostream* os) { PrintOctets(c.octets, os); }
};

class IpToDecimalGives : public testing::TestWithParam<OctetCase> {};

// Octets outside 0 to 255 are weighted and added like the others: 0, -1, +300, -2 gives -65536 +
// 76800 - 2 = 11262.
TEST_P(IpToDecimalGives, TheSumWithoutRangeTest) {
    const auto& o = GetParam().octets;
    EXPECT_EQ(IpToDecimal(o[0], o[1], o[2], o[3]), GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IpToDecimalGives,
    testing::Values(OctetCase{{"192", "168", "1", "1"}, "3232235777"},
                    OctetCase{{"255", "255", "255", "255"}, "4294967295"},
                    OctetCase{{"0", "0", "0", "0"}, "0"},
                    OctetCase{{"256", "0", "0", "0"}, "4294967296"},
                    OctetCase{{"-1", "0", "0", "0"}, "-16777216"},
                    OctetCase{{" 1", "0", "0", "0"}, "16777216"},
                    OctetCase{{"0", "-1", "+300", "-2"}, "11262"},
                    // 32-bit octets multiplied in 64 bits do not wrap.
                    OctetCase{{"2147483647", "0", "0", "0"}, "36028797002186752"},
                    OctetCase{{"-2147483648", "-2147483648", "-2147483648", "-2147483648"},
                              "-36170086410616832"}));

struct FailCase {
    std::array<std::string, 4> octets;
    std::string message;
    friend void PrintTo(const FailCase& c, std::ostream* os) { PrintOctets(c.octets, os); }
};

class IpToDecimalFails : public testing::TestWithParam<FailCase> {};

// An exception of another type is not caught here, so GoogleTest reports it as a failure.
TEST_P(IpToDecimalFails, OnTheFirstBadOctetNamingIt) {
    const auto& o = GetParam().octets;
    try {
        IpToDecimal(o[0], o[1], o[2], o[3]);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        // One side is a std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

// The case with "-", "", "x" and "" has four bad octets, and the message must name the first.
// 2147483648 is one more than a signed 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, IpToDecimalFails,
    testing::Values(FailCase{{"192", "", "1", "1"}, "'' is not a valid integer value"},
                    FailCase{{"1 ", "0", "0", "0"}, "'1 ' is not a valid integer value"},
                    FailCase{{"-", "", "x", ""}, "'-' is not a valid integer value"},
                    FailCase{{"0", "0", "a", ""}, "'a' is not a valid integer value"},
                    FailCase{{"0", "0", "0", "+"}, "'+' is not a valid integer value"},
                    FailCase{{"2147483648", "0", "0", "0"},
                             "'2147483648' is not a valid integer value"}));

TEST(DecimalToIp, RaisesTheConversionErrorNamingTheText) {
    // The last text is too wide even for 64 bits, so it raises the error, while 9999999999 in the
    // table above still fits and gives the in-band text.
    for (const std::string text : {"12a4", "", " ", "1 ", "0x10", "99999999999999999999"}) {
        try {
            DecimalToIp(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + text + "' is not a valid integer value");
        }
    }
}

// DecimalToIp of v, split into its four octet texts, gives v back through
// IpToDecimal: over both ends of the range, every octet boundary and a large
// random sample.
TEST(RoundTrip, DecimalToIpThenIpToDecimalGivesTheValueBack) {
    // A failed ASSERT returns from this lambda only, so the loops below go on with the next value.
    auto check = [](std::uint32_t v) {
        const std::string ip = DecimalToIp(std::to_string(v));
        std::array<std::string, 4> octets;
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t end = i < 3 ? ip.find('.', start) : ip.size();
            // Without this stop, a missing dot would make end + 1 wrap to 0 and the next octet
            // start over at the front.
            ASSERT_NE(end, std::string::npos) << ip;
            octets[i] = ip.substr(start, end - start);
            start = end + 1;
        }
        ASSERT_EQ(IpToDecimal(octets[0], octets[1], octets[2], octets[3]), std::to_string(v)) << ip;
    };
    // Going past 65536 carries the count into the second octet: the last value, 69999, is
    // 0.1.17.111.
    for (std::uint32_t v = 0; v < 70000; ++v)
        check(v);
    for (std::uint32_t k = 0; k < 70000; ++k)
        check(4294967295u - k);
    for (std::uint32_t shift = 8; shift < 32; shift += 8)
        for (std::uint32_t m = 1; m < 256; ++m) {
            check((m << shift) - 1);
            check(m << shift);
        }
    // The fixed seed gives the same sample on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    for (int i = 0; i < 300000; ++i)
        check(static_cast<std::uint32_t>(random()));
}

} // namespace
