// Any text: DecimalToIp returns a dotted quad or the in-band text, or raises
// EConvertError.
#include "IntText.h"
#include "IpConversion.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string ip = DecimalToIp(text);
        if (ip == "Invalid Decimal Ip adress") return 0;
        // A dotted quad: four octets 0..255 that give the value back.
        std::int64_t value = 0;
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t dot = i < 3 ? ip.find('.', start) : ip.size();
            if (dot == std::string::npos) std::abort();
            const std::int64_t octet = StrToInt64(ip.substr(start, dot - start));
            if (octet < 0 || octet > 255) std::abort();
            value = value * 256 + octet;
            start = dot + 1;
        }
        if (value != StrToInt64(text)) std::abort();
    } catch (const EConvertError&) {
    }
    return 0;
}
