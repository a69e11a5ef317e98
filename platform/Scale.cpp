/*
 * Scales an int by a ratio in long long, so the result's range can be checked before it becomes an
 * int.
 */
#include "Scale.h"

#include <climits>

namespace {

// A * B / C to the nearest, halves away from zero; C is not 0.
long long RoundedQuotient(long long a, long long b, long long c) {
    long long product = a * b;
    if (c < 0) {
        product = -product;
        c = -c;
    }
    // Half the divisor is added before the division truncates: 5 * 3 / 2 gives (15 + 1) / 2 = 8,
    // and -15 gives -8.
    return (product >= 0 ? product + c / 2 : product - c / 2) / c;
}

} // namespace

std::optional<int> MulDivChecked(int a, int b, int c) {
    if (c == 0) return std::nullopt;
    const long long result = RoundedQuotient(a, b, c);
    if (result < INT_MIN || result > INT_MAX) return std::nullopt;
    return static_cast<int>(result);
}

int MulDivRound(int a, int b, int c) {
    return MulDivChecked(a, b, c).value_or(-1);
}

int SaneDensity(int dpi) {
    return dpi >= 48 && dpi <= 480 ? dpi : kDesignDensity;
}
