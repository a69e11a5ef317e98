// Start-up benchmark. Starts each program in turn, watching the X server from
// outside, and measures from the fork:
//  - map: until the server reports the MapNotify of its window;
//  - first complete frame: until the end of its first burst of drawing. A
//    damage object on the root window reports every drawing that reaches the
//    screen, the window's own and its children's. The frame is complete once
//    nothing was drawn for a settling time; its time is that of the last
//    drawing before it, so a second redraw a little later still counts;
//  - proportional set size (PSS) once the frame has settled.
// The programs are started alternately, the first one against the others;
// prints the fastest and the median of each figure and the ratios of the
// first program against each of the others. The goal is set by the caller.
// Settings NAME=VALUE before a program are put in its environment only (as
// with env), so that one program can be measured against itself.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// No drawing for this long ends the first frame.
constexpr int kSettleMs = 200;
// A start that shows nothing in this time is a failed start.
constexpr int kGiveUpMs = 5000;

// A program to start, with what its environment gets beside the bench's.
struct Program {
    std::vector<const char*> settings;
    const char* path = nullptr;
    std::string label;
};

struct Sample {
    double mapMs = -1;
    double frameMs = -1;
    long pssKb = -1;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ProportionalKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, "Pss:", 4) == 0) {
            kb = std::atol(line + 4);
            break;
        }
    std::fclose(file);
    return kb;
}

// Waits up to TIMEOUT_MS for the next event; false if none came.
bool NextEvent(Display* display, XEvent& event, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!XPending(display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

class Bench {
public:
    explicit Bench(Display* display) : display_(display) {
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent_, &error)) return;
        root_ = DefaultRootWindow(display);
        XSelectInput(display, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display, root_, XDamageReportRawRectangles);
        XSync(display, True);
    }
    bool Usable() const { return damage_ != 0; }

    Sample Run(const Program& program) {
        XSync(display_, True);
        Sample sample;
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            for (const char* setting : program.settings)
                putenv(const_cast<char*>(setting));
            execl(program.path, program.path, static_cast<char*>(nullptr));
            _exit(127);
        }
        Window shown = 0;
        double lastDrawing = -1;
        XEvent event;
        for (;;) {
            const int wait = shown ? kSettleMs : kGiveUpMs;
            if (!NextEvent(display_, event, wait)) break;
            if (event.type == MapNotify && !shown) {
                shown = event.xmap.window;
                sample.mapMs = MsSince(start);
            } else if (event.type == damageEvent_ + XDamageNotify && shown) {
                lastDrawing = MsSince(start);
            }
        }
        sample.frameMs = lastDrawing;
        sample.pssKb = ProportionalKb(pid);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        // The window's going repaints the root: let that pass before the next start.
        while (shown && NextEvent(display_, event, kGiveUpMs))
            if (event.type == DestroyNotify && event.xdestroywindow.window == shown) break;
        XSync(display_, True);
        return sample;
    }

private:
    Display* display_;
    Window root_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
};

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
    std::vector<double> map, frame, pss;
};

std::string BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The programs of the command line: each path with the settings before it.
std::vector<Program> ProgramsOf(int argc, char** argv, int first) {
    std::vector<Program> programs;
    Program next;
    for (int i = first; i < argc; ++i) {
        // A setting's name has no slash (its value may: an address).
        const char* equals = std::strchr(argv[i], '=');
        const char* slash = std::strchr(argv[i], '/');
        if (equals && (!slash || slash > equals)) {
            next.settings.push_back(argv[i]);
            const std::string name(argv[i], static_cast<std::size_t>(equals - argv[i]));
            next.label += (slash ? name + "=... " : std::string(argv[i]) + " ");
            continue;
        }
        next.path = argv[i];
        next.label += BaseName(argv[i]);
        programs.push_back(std::move(next));
        next = Program();
    }
    if (!next.settings.empty()) programs.clear();
    return programs;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 20;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    const std::vector<Program> programs = ProgramsOf(argc, argv, first);
    if (programs.size() < 2 || runs < 1) {
        std::fprintf(stderr,
                     "usage: %s [-n RUNS] [NAME=VALUE...] PROGRAM [NAME=VALUE...] BASELINE...\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Bench bench(display);
    if (!bench.Usable()) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    std::vector<Figures> figures(programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const Sample s = bench.Run(programs[k]);
            if (s.mapMs < 0 || s.frameMs < 0 || s.pssKb < 0) {
                std::fprintf(stderr, "%s showed no window\n", programs[k].label.c_str());
                return 1;
            }
            Figures& f = figures[k];
            f.map.push_back(s.mapMs);
            f.frame.push_back(s.frameMs);
            f.pss.push_back(static_cast<double>(s.pssKb) / 1024);
        }
    int width = 16;
    for (const Program& program : programs)
        width = std::max(width, static_cast<int>(program.label.size()));
    std::printf("%d alternated starts each; from the fork, in ms: fastest / median\n", runs);
    std::printf("%-*s %15s %15s %10s\n", width, "", "map", "first frame", "PSS MiB");
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const Figures& f = figures[k];
        std::printf("%-*s %6.1f / %6.1f %6.1f / %6.1f %10.2f\n", width, programs[k].label.c_str(),
                    Fastest(f.map), Median(f.map), Fastest(f.frame), Median(f.frame),
                    Median(f.pss));
    }
    const Figures& p = figures[0];
    for (std::size_t k = 1; k < programs.size(); ++k) {
        const Figures& b = figures[k];
        std::printf("ratio %s / %s: map %.2f / %.2f, first frame %.2f / %.2f, PSS %.2f\n",
                    programs[0].label.c_str(), programs[k].label.c_str(),
                    Fastest(p.map) / Fastest(b.map), Median(p.map) / Median(b.map),
                    Fastest(p.frame) / Fastest(b.frame), Median(p.frame) / Median(b.frame),
                    Median(p.pss) / Median(b.pss));
    }
    XCloseDisplay(display);
    return 0;
}
