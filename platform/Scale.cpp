#include "Scale.h"

#include <array>
#include <climits>

namespace {

// A * B / C to the nearest, halves away from zero; C is not 0.
long long RoundedQuotient(long long a, long long b, long long c) {
    long long product = a * b;
    if (c < 0) {
        product = -product;
        c = -c;
    }
    return (product >= 0 ? product + c / 2 : product - c / 2) / c;
}

bool FitsInt(long long value) {
    return value >= INT_MIN && value <= INT_MAX;
}

} // namespace

int MulDivRound(int a, int b, int c) {
    if (c == 0) return -1;
    const long long result = RoundedQuotient(a, b, c);
    return result > INT_MAX || result < -INT_MAX ? -1 : static_cast<int>(result);
}

std::optional<int> ScaledValue(long long value, int density) {
    if (!FitsInt(value)) return std::nullopt;
    const long long scaled = RoundedQuotient(value, density, kDesignDensity);
    if (!FitsInt(scaled)) return std::nullopt;
    return static_cast<int>(scaled);
}

int SaneDensity(int dpi) {
    return dpi >= 48 && dpi <= 480 ? dpi : kDesignDensity;
}

bool IsScaledProperty(const std::string& name) {
    static const std::array<const char*, 7> scaled{
        "Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight", "Font.Height"};
    for (const char* n : scaled)
        if (name == n) return true;
    return false;
}
