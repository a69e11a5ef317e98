// The other written forms of an IPv4 address, as the result fields offer them
// for copying, and the address that a result field's text shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// 3232235777
std::string DecimalForm(std::uint32_t address);
// 192.168.1.1
std::string DottedQuadForm(std::uint32_t address);
// C0A80101: eight upper-case digits, as PXELINUX names a host's file.
std::string HexadecimalForm(std::uint32_t address);
// 0xC0A80101
std::string PrefixedHexadecimalForm(std::uint32_t address);
// 11000000.10101000.00000001.00000001: each octet in eight digits.
std::string DottedBinaryForm(std::uint32_t address);
// ::ffff:192.168.1.1
std::string MappedIpv6Form(std::uint32_t address);
// 1.1.168.192.in-addr.arpa
std::string ReverseDnsForm(std::uint32_t address);

// Each form with its name, in the order they are offered.
struct TAddressForm {
    const char* name;
    std::string (*write)(std::uint32_t address);
};
inline constexpr std::array<TAddressForm, 7> kAddressForms{{
    {"decimal", DecimalForm},
    {"dotted quad", DottedQuadForm},
    {"hexadecimal", HexadecimalForm},
    {"hexadecimal with prefix", PrefixedHexadecimalForm},
    {"binary, dotted", DottedBinaryForm},
    {"IPv6 (IPv4-mapped)", MappedIpv6Form},
    {"reverse DNS", ReverseDnsForm},
}};

// The address of a decimal text of 1 to 10 digits (and nothing else) whose
// value lies in 0 ... 4294967295, as IpToDecimal writes one; none otherwise.
std::optional<std::uint32_t> AddressOfDecimal(const std::string& text);
// The address of a dotted quad (four groups of 1 to 3 digits, each 0 ... 255,
// joined by full stops, and nothing else), as DecimalToIp writes one; none
// otherwise ("Invalid Decimal Ip adress", the empty text).
std::optional<std::uint32_t> AddressOfDottedQuad(const std::string& text);
