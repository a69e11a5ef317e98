// The two address conversions between the dotted quad and the decimal form.
#pragma once

#include <cstdint>
#include <string>

// The decimal text of o1*16777216 + o2*65536 + o3*256 + o4 in 64-bit
// arithmetic. Each octet text is parsed as a signed 32-bit integer, first to
// fourth; the first that fails raises EConvertError. No range is tested.
std::string IpToDecimal(const std::string& octet1, const std::string& octet2,
                        const std::string& octet3, const std::string& octet4);

// The dotted quad of a decimal text parsed as a signed 64-bit integer, or
// "Invalid Decimal Ip adress" when the value lies outside 0 ... 4294967295.
// A text that is not an integer raises EConvertError.
std::string DecimalToIp(const std::string& decimal);

// The dotted quad of four octets, most significant first, each in decimal
// with no leading zeros.
std::string DottedQuadText(std::uint8_t o1, std::uint8_t o2, std::uint8_t o3, std::uint8_t o4);
