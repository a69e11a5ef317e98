// Any text as a result field's: the address it shows, if any, is written in
// each form, and each form reads back as that address.
#include "AddressForms.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Aborts, so that the fuzzer keeps the input as a crash, and does so in builds with NDEBUG too.
void Require(bool holds) {
    if (!holds) std::abort();
}

// Reads digits without the conversions under test. The value is held in 64 bits and checked after
// each digit, so passing 32 bits is noticed before it can wrap. Lower-case letters fail: 'a'
// counts as 42.
std::uint32_t FromDigits(const std::string& digits, int base) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = c >= 'A' ? c - 'A' + 10 : c - '0';
        Require(digit >= 0 && digit < base);
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        Require(value <= 0xFFFFFFFFu);
    }
    return static_cast<std::uint32_t>(value);
}

void CheckForms(std::uint32_t address) {
    Require(AddressOfDecimal(DecimalForm(address)) == address);
    Require(AddressOfDottedQuad(DottedQuadForm(address)) == address);
    const std::string hex = HexadecimalForm(address);
    Require(hex.size() == 8 && FromDigits(hex, 16) == address);
    Require(PrefixedHexadecimalForm(address) == "0x" + hex);
    const std::string binary = DottedBinaryForm(address);
    // 32 digits and 3 dots; the dots stand at 8, 17 and 26, where i % 9 is 8.
    Require(binary.size() == 35);
    std::string digits;
    for (std::size_t i = 0; i < binary.size(); ++i) {
        if (i % 9 == 8)
            Require(binary[i] == '.');
        else
            digits += binary[i];
    }
    Require(FromDigits(digits, 2) == address);
    Require(MappedIpv6Form(address) == "::ffff:" + DottedQuadForm(address));
    // The reverse name is the dotted quad of the octets reversed.
    const std::string reverse = ReverseDnsForm(address);
    const std::string suffix = ".in-addr.arpa";
    Require(reverse.size() > suffix.size() &&
            reverse.compare(reverse.size() - suffix.size(), suffix.size(), suffix) == 0);
    const std::optional<std::uint32_t> reversed =
        AddressOfDottedQuad(reverse.substr(0, reverse.size() - suffix.size()));
    Require(reversed && __builtin_bswap32(*reversed) == address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::uint32_t> address = AddressOfDecimal(text)) {
        // The decimal form is written without leading zeros, so it may differ from the text only
        // where that starts with a zero.
        Require(DecimalForm(*address) == text || text[0] == '0');
        CheckForms(*address);
    }
    if (const std::optional<std::uint32_t> address = AddressOfDottedQuad(text))
        CheckForms(*address);
    // The first four bytes as an address of their own.
    if (size >= 4) {
        std::uint32_t address = 0;
        // The first byte ends up highest: 1, 2, 3, 4 give 0x01020304. This way inputs that are no
        // address text still exercise the writers.
        for (std::size_t i = 0; i < 4; ++i)
            address = address << 8 | data[i];
        CheckForms(address);
    }
    return 0;
}
