#include "IntText.h"

#include <limits>

EConvertError::EConvertError(const std::string& text)
    : Exception("'" + text + "' is not a valid integer value") {}

namespace {

// Parses TEXT into a value within [lowest, highest]; throws on any fault.
// The magnitude is accumulated as unsigned so that the most negative value
// of the target fits.
std::int64_t ParseDecimal(const std::string& text, std::int64_t lowest, std::int64_t highest) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) throw EConvertError(text);
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(lowest + 1)) + 1
                                         : static_cast<std::uint64_t>(highest);
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw EConvertError(text);
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) throw EConvertError(text);
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // -(magnitude) without overflow when magnitude is 2^63.
    return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    return static_cast<std::int32_t>(ParseDecimal(text, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

std::int64_t StrToInt64(const std::string& text) {
    return ParseDecimal(text, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
}

std::string IntToStr(std::int64_t value) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    // Work on the unsigned magnitude so that the most negative value prints.
    std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}
