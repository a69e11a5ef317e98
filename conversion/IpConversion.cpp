/*
 * Converts between four octet texts and one decimal text by way of a 64-bit integer. StrToInt and
 * StrToInt64 parse the input, and what they throw passes through to the caller. DecimalToIp splits
 * the number into octets and leaves the writing to DottedQuadText.
 */
#include "IpConversion.h"

#include "IntText.h"

#include <cstdint>

namespace {

// Appends an octet in decimal with no leading zeros.
void AppendOctet(std::string& text, std::uint8_t octet) {
    if (octet >= 100) text += static_cast<char>('0' + octet / 100);
    // Tested on the whole octet, so an inner zero is kept: 105 gives 1, 0, 5.
    if (octet >= 10) text += static_cast<char>('0' + octet / 10 % 10);
    text += static_cast<char>('0' + octet % 10);
}

} // namespace

std::string IpToDecimal(const std::string& octet1, const std::string& octet2,
                        const std::string& octet3, const std::string& octet4) {
    // Widened before multiplying: 255 * 16777216 is 4278190080, beyond a signed 32-bit integer.
    std::int64_t sum = std::int64_t{StrToInt(octet1)} * 16777216;
    sum += std::int64_t{StrToInt(octet2)} * 65536;
    sum += std::int64_t{StrToInt(octet3)} * 256;
    sum += std::int64_t{StrToInt(octet4)};
    return IntToStr(sum);
}

std::string DecimalToIp(const std::string& decimal) {
    std::int64_t value = StrToInt64(decimal);
    if (value > 4294967295 || value < 0) return "Invalid Decimal Ip adress";
    // After the range test each quotient fits an octet: 3232235777 gives 192, leaving 11010305;
    // then 168, leaving 257; then 1 and 1.
    const auto o1 = static_cast<std::uint8_t>(value / 16777216);
    value %= 16777216;
    const auto o2 = static_cast<std::uint8_t>(value / 65536);
    value %= 65536;
    const auto o3 = static_cast<std::uint8_t>(value / 256);
    const auto o4 = static_cast<std::uint8_t>(value % 256);
    return DottedQuadText(o1, o2, o3, o4);
}

std::string DottedQuadText(std::uint8_t o1, std::uint8_t o2, std::uint8_t o3, std::uint8_t o4) {
    std::string text;
    text.reserve(15);
    AppendOctet(text, o1);
    text += '.';
    AppendOctet(text, o2);
    text += '.';
    AppendOctet(text, o3);
    text += '.';
    AppendOctet(text, o4);
    return text;
}
