// Conversions between integers and their decimal text.
//
// Text to integer: leading blanks are skipped, then an optional "+" or "-",
// then decimal digits up to the end of the text. Anything else, including the
// empty text, a lone sign, a trailing blank or a value too wide for the
// target, raises EConvertError.
#pragma once

#include "Exception.h"

#include <cstdint>
#include <string>

class EConvertError : public Exception {
public:
    // The message is "'TEXT' is not a valid integer value", TEXT as given.
    explicit EConvertError(const std::string& text);
};

std::int32_t StrToInt(const std::string& text);
std::int64_t StrToInt64(const std::string& text);
std::string IntToStr(std::int64_t value);
