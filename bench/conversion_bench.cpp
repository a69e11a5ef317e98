// Times IpToDecimal and DecimalToIp on a fixed mix of addresses against the
// C library doing the same work (inet_pton / inet_ntop plus printing), and
// prints each routine's time as a ratio of its baseline. Goal: at most 0.5.
#include "IpConversion.h"
#include "RatioReporter.h"

#include <arpa/inet.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Address {
    std::array<std::string, 4> octets;
    std::string decimal;
};

// Addresses spread over the range with octets of one, two and three digits.
const std::vector<Address>& Mix() {
    static const std::vector<Address> mix = [] {
        std::vector<Address> out;
        std::uint32_t v = 0x9e3779b9u;
        for (int i = 0; i < 256; ++i) {
            v = v * 1664525u + 1013904223u;
            const std::uint32_t a = (i % 4 == 0) ? (v >> (8 * (i % 3 + 1))) : v;
            out.push_back({{std::to_string(a >> 24), std::to_string((a >> 16) & 255),
                            std::to_string((a >> 8) & 255), std::to_string(a & 255)},
                           std::to_string(a)});
        }
        return out;
    }();
    return mix;
}

void BM_IpToDecimal(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& a : Mix()) {
            std::string d = IpToDecimal(a.octets[0], a.octets[1], a.octets[2], a.octets[3]);
            benchmark::DoNotOptimize(d);
        }
}

// The same job through the C library: join the octets, inet_pton, print.
void BM_IpToDecimal_Baseline(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& a : Mix()) {
            const std::string dotted =
                a.octets[0] + '.' + a.octets[1] + '.' + a.octets[2] + '.' + a.octets[3];
            in_addr address{};
            if (inet_pton(AF_INET, dotted.c_str(), &address) != 1) std::abort();
            char text[24];
            std::snprintf(text, sizeof text, "%" PRIu32, ntohl(address.s_addr));
            std::string d(text);
            benchmark::DoNotOptimize(d);
        }
}

void BM_DecimalToIp(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& a : Mix()) {
            std::string ip = DecimalToIp(a.decimal);
            benchmark::DoNotOptimize(ip);
        }
}

// The same job through the C library: read the number, inet_ntop.
void BM_DecimalToIp_Baseline(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& a : Mix()) {
            const std::uint32_t value =
                static_cast<std::uint32_t>(std::strtoull(a.decimal.c_str(), nullptr, 10));
            in_addr address{htonl(value)};
            char text[INET_ADDRSTRLEN];
            if (!inet_ntop(AF_INET, &address, text, sizeof text)) std::abort();
            std::string ip(text);
            benchmark::DoNotOptimize(ip);
        }
}

BENCHMARK(BM_IpToDecimal);
BENCHMARK(BM_IpToDecimal_Baseline);
BENCHMARK(BM_DecimalToIp);
BENCHMARK(BM_DecimalToIp_Baseline);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    for (const char* name : {"BM_IpToDecimal", "BM_DecimalToIp"}) {
        const std::optional<double> measured = reporter.Ratio(name);
        if (!measured) continue;
        const double ratio = *measured;
        std::printf("%s: %.3f of its baseline (goal at most 0.5)\n", name + 3, ratio);
        met = met && ratio <= 0.5;
    }
    std::printf(met ? "goal met\n" : "goal NOT met\n");
    return 0;
}
