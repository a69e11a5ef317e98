// Reads one address a line (its decimal value) and prints its forms on one
// line each, tab-separated, in the order the menu offers them, for a
// comparison with another implementation.
#include "AddressForms.h"

#include <cstdint>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::optional<std::uint32_t> address = AddressOfDecimal(line);
        if (!address) {
            std::cout << "not an address: " << line << '\n';
            continue;
        }
        for (std::size_t i = 0; i < kAddressForms.size(); ++i)
            std::cout << (i > 0 ? "\t" : "") << kAddressForms[i].write(*address);
        std::cout << '\n';
    }
    return 0;
}
