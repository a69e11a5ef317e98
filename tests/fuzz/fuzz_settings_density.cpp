// Any bytes as a settings manager's _XSETTINGS_SETTINGS property (another
// client's, which this program cannot trust): DensityFromSettings reads no
// byte past them and gives none or a whole number of dots per inch that a
// positive 32-bit Xft/DPI rounds to.
#include "Scale.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of its own, so that the sanitizer sees a read past its end.
    const std::vector<unsigned char> bytes(data, data + size);
    const std::optional<int> dpi = DensityFromSettings(bytes.data(), bytes.size());
    if (dpi && (*dpi < 0 || *dpi > 2097152)) std::abort();
    return 0;
}
