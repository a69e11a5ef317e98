// The display's text driver (platform/fltk/FltkText.cpp) against FLTK's own
// Xft driver, on the display in DISPLAY: measuring and drawing the window's
// own texts, which the face covers (goal: at most 1.05 of FLTK's own time),
// and, for what the fallback costs, full-width digits, which the face lacks
// (FLTK's own draws them as empty boxes). Drawing goes to a pixmap and is
// waited for (XSync), so that the server's part is in the time. Prints each
// case's time as a ratio of FLTK's own.
#include "FltkDisplay.h"
#include "FltkLook.h"
#include "RatioReporter.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the window measures and draws: its captions, results and messages.
const std::vector<std::string> kCovered = {
    "Ip To Decimal",
    "Ip address:",
    "Decimal Ip address:",
    "255.255.255.255",
    "4294967295",
    "Invalid Decimal Ip adress",
    "Nimbrel is freeware. You may copy it and pass it on to anyone, freely and",
    "'1.2' is not a valid integer value.",
};
const std::vector<std::string> kLacking = {
    "\xEF\xBC\x93\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x92\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x95"
    "\xEF\xBC\x97\xEF\xBC\x97\xEF\xBC\x97",
    "'\xEF\xBC\x93\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x92\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x95"
    "\xEF\xBC\x97\xEF\xBC\x97\xEF\xBC\x97' is not a valid integer value.",
};

Fl_Graphics_Driver* textDriver = nullptr;
Fl_Xlib_Graphics_Driver fltkDriver;

// Draws with DRIVER in the window's face.
void Use(Fl_Graphics_Driver* driver) {
    Fl_Display_Device* display = Fl_Display_Device::display_device();
    display->driver(driver);
    display->set_current();
    SetDrawFont(TFont{});
}

void Measure(benchmark::State& state, Fl_Graphics_Driver* driver,
             const std::vector<std::string>& texts) {
    Use(driver);
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(fl_width(text.data(), static_cast<int>(text.size())));
}

void Draw(benchmark::State& state, Fl_Graphics_Driver* driver,
          const std::vector<std::string>& texts) {
    Use(driver);
    const Fl_Offscreen pixmap = fl_create_offscreen(600, 200);
    fl_begin_offscreen(pixmap);
    fl_color(FL_BLACK);
    for (auto _ : state) {
        int y = 15;
        for (const std::string& text : texts) {
            fl_draw(text.data(), static_cast<int>(text.size()), 4, y);
            y += 20;
        }
        XSync(fl_display, False);
    }
    fl_end_offscreen();
    fl_delete_offscreen(pixmap);
}

void BM_MeasureCovered(benchmark::State& s) {
    Measure(s, textDriver, kCovered);
}
void BM_MeasureCovered_Baseline(benchmark::State& s) {
    Measure(s, &fltkDriver, kCovered);
}
void BM_DrawCovered(benchmark::State& s) {
    Draw(s, textDriver, kCovered);
}
void BM_DrawCovered_Baseline(benchmark::State& s) {
    Draw(s, &fltkDriver, kCovered);
}
void BM_MeasureLacking(benchmark::State& s) {
    Measure(s, textDriver, kLacking);
}
void BM_MeasureLacking_Baseline(benchmark::State& s) {
    Measure(s, &fltkDriver, kLacking);
}
void BM_DrawLacking(benchmark::State& s) {
    Draw(s, textDriver, kLacking);
}
void BM_DrawLacking_Baseline(benchmark::State& s) {
    Draw(s, &fltkDriver, kLacking);
}

BENCHMARK(BM_MeasureCovered);
BENCHMARK(BM_MeasureCovered_Baseline);
BENCHMARK(BM_DrawCovered);
BENCHMARK(BM_DrawCovered_Baseline);
BENCHMARK(BM_MeasureLacking);
BENCHMARK(BM_MeasureLacking_Baseline);
BENCHMARK(BM_DrawLacking);
BENCHMARK(BM_DrawLacking_Baseline);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OpenDisplay();
    textDriver = Fl_Display_Device::display_device()->driver();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Use(textDriver);
    bool met = true;
    for (const char* name :
         {"BM_MeasureCovered", "BM_DrawCovered", "BM_MeasureLacking", "BM_DrawLacking"}) {
        const std::optional<double> measured = reporter.Ratio(name);
        if (!measured) continue;
        const double ratio = *measured;
        const bool covered = std::string(name).find("Covered") != std::string::npos;
        std::printf("%s: %.3f of FLTK's own%s\n", name + 3, ratio,
                    covered ? " (goal at most 1.05)" : " (the fallback's cost)");
        if (covered) met = met && ratio <= 1.05;
    }
    std::printf(met ? "goal met\n" : "goal NOT met\n");
    return 0;
}
