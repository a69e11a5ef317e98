// The benchmarks' reporter: Google Benchmark's console output, and the
// fastest time of each benchmark over its repetitions, from which a
// benchmark's ratio to its "_Baseline" twin, measured in the same run, is
// taken.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedRealTime();
            auto it = fastest_.find(name);
            if (it == fastest_.end() || t < it->second) fastest_[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // NAME's fastest time over NAME_Baseline's; none if either did not run.
    std::optional<double> Ratio(const std::string& name) const {
        const auto own = fastest_.find(name);
        const auto base = fastest_.find(name + "_Baseline");
        if (own == fastest_.end() || base == fastest_.end()) return std::nullopt;
        return own->second / base->second;
    }

private:
    std::map<std::string, double> fastest_;
};
