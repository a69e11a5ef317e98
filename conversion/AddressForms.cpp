/*
 * Writes a 32-bit IPv4 address in several text forms and reads two of them, decimal and dotted
 * quad, back into a number. The forms made octet by octet take their parts from Octet, which
 * counts in reading order. The readers return no value unless the whole text is one address, so a
 * caller can tell failure from address 0.
 */
#include "AddressForms.h"

#include "IntText.h"
#include "IpConversion.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::uint8_t Octet(std::uint32_t address, int index) {
    // Index 0 is the most significant octet (shift 24) and index 3 the least (shift 0); the cast
    // drops the higher bits.
    return static_cast<std::uint8_t>(address >> (8 * (3 - index)));
}

} // namespace

std::string DecimalForm(std::uint32_t address) {
    return IntToStr(address);
}

std::string DottedQuadForm(std::uint32_t address) {
    return DottedQuadText(Octet(address, 0), Octet(address, 1), Octet(address, 2),
                          Octet(address, 3));
}

std::string HexadecimalForm(std::uint32_t address) {
    std::string text(8, '0');
    // Filled from the right, lowest four bits first, so small addresses keep their leading zeros:
    // 10 gives 0000000A.
    for (int i = 7; i >= 0; --i, address >>= 4)
        text[static_cast<std::size_t>(i)] = kHexDigits[address & 0xF];
    return text;
}

std::string PrefixedHexadecimalForm(std::uint32_t address) {
    return "0x" + HexadecimalForm(address);
}

std::string DottedBinaryForm(std::uint32_t address) {
    std::string text;
    text.reserve(35);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) text += '.';
        const std::uint8_t octet = Octet(address, i);
        for (int bit = 7; bit >= 0; --bit)
            text += (octet >> bit & 1) != 0 ? '1' : '0';
    }
    return text;
}

std::string MappedIpv6Form(std::uint32_t address) {
    return "::ffff:" + DottedQuadForm(address);
}

std::string ReverseDnsForm(std::uint32_t address) {
    std::string text;
    text.reserve(29);
    for (int i = 3; i >= 0; --i)
        text += IntToStr(Octet(address, i)) + '.';
    return text + "in-addr.arpa";
}

std::optional<std::uint32_t> AddressOfDecimal(const std::string& text) {
    // Ten digits reach at most 9999999999, so the 64-bit value cannot overflow before the range
    // test below.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> AddressOfDottedQuad(const std::string& text) {
    std::uint32_t address = 0;
    std::size_t at = 0;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (at >= text.size() || text[at] != '.') return std::nullopt;
            ++at;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        // Stops after three digits, so a fourth fails the full stop or end test: 1234.1.1.1 is
        // refused at the 4. Leading zeros pass: 001 reads as 1.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        address = address << 8 | value;
    }
    if (at != text.size()) return std::nullopt;
    return address;
}
