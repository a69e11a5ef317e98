// Any four texts: IpToDecimal returns an integer text or raises EConvertError.
#include "IntText.h"
#include "IpConversion.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Four octet texts separated by NUL bytes; missing ones are empty.
    std::string parts[4];
    std::size_t part = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && part < 3)
            ++part;
        else
            parts[part] += static_cast<char>(data[i]);
    }
    try {
        const std::string sum = IpToDecimal(parts[0], parts[1], parts[2], parts[3]);
        if (IntToStr(StrToInt64(sum)) != sum) std::abort();
    } catch (const EConvertError&) {
    }
    return 0;
}
