// Start-up benchmark: starts a program, watches the root window from outside
// for the MapNotify of its window, and reads its resident memory once shown.
// Alternates the program and the baseline, and prints the fastest and the
// median of each and their ratios. Goal: at most 1.2 for both.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double ms;
    long rssKb;
};

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

Sample Run(Display* display, const char* program) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample{-1, -1};
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) break;
    }
    sample.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Let it draw and settle before reading its memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    sample.rssKb = ResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 30;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    std::vector<double> ms[2], rss[2];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 2; ++k) {
            const Sample s = Run(display, argv[1 + k]);
            ms[k].push_back(s.ms);
            rss[k].push_back(static_cast<double>(s.rssKb));
        }
    const char* names[2] = {"nimbrel", "baseline"};
    for (int k = 0; k < 2; ++k)
        std::printf("%-9s start-up fastest %6.1f ms, median %6.1f ms; resident %6.0f kB (median)\n",
                    names[k], *std::min_element(ms[k].begin(), ms[k].end()), Median(ms[k]),
                    Median(rss[k]));
    const double fastest = *std::min_element(ms[0].begin(), ms[0].end()) /
                           *std::min_element(ms[1].begin(), ms[1].end());
    const double median = Median(ms[0]) / Median(ms[1]);
    const double memory = Median(rss[0]) / Median(rss[1]);
    std::printf(
        "ratio: start-up fastest %.2f, median %.2f; resident memory %.2f (goal at most 1.2)\n",
        fastest, median, memory);
    XCloseDisplay(display);
    return 0;
}
