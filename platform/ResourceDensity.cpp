// DensityFromResource, apart from the other scaling rules: it reads a
// decimal number with the C library's parser, which a program that reads no
// X resources (Nimbrel.exe) then does not link.
#include "Scale.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

int DensityFromResource(const char* value) {
    if (!value) return kDesignDensity;
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(value, &end);
    if (end == value || errno != 0 || !std::isfinite(number)) return kDesignDensity;
    while (*end == ' ' || *end == '\t' || *end == '\n')
        ++end;
    if (*end != '\0' || number < 48 || number > 480) return kDesignDensity;
    return static_cast<int>(std::lround(number));
}
