// The watch of the desktop's assistive technology setting, against a private
// session bus (dbus-daemon) whose accessibility bus is a stand-in
// (status_bus.py): what the program makes of the two properties, of their
// changes and of the bus's going, and where it looks for the bus. The real
// launcher and screen readers are asked end to end (e2e.accessibility,
// e2e.orca). No display: the watch runs in FLTK's loop, which needs none.
#include "FltkBusStatus.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Long enough for a loaded machine to start Python and answer.
constexpr auto kPatience = std::chrono::seconds(20);
// How long nothing must be told after what is to tell nothing.
constexpr double kQuietSeconds = 0.3;

// A program started with its standard input and output on pipes of ours;
// it ends with the test (or sooner, when its input ends).
class TChild {
public:
    // QUIET: its standard error goes nowhere.
    explicit TChild(const std::vector<std::string>& argv, bool quiet = false) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(in[0], 0);
            dup2(out[1], 1);
            if (quiet) {
                const int nowhere = open("/dev/null", O_WRONLY);
                dup2(nowhere, 2);
            }
            std::vector<char*> args;
            for (const std::string& arg : argv)
                args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~TChild() { End(); }
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    // The next line it writes, without its newline; nothing if it writes
    // none in time.
    std::optional<std::string> Line() {
        const auto deadline = Clock::now() + kPatience;
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd ready{out_, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return {};
            char bytes[256];
            const ssize_t n = read(out_, bytes, sizeof bytes);
            if (n <= 0) return {};
            buffer_.append(bytes, static_cast<std::size_t>(n));
        }
    }
    bool Say(const std::string& line) {
        const std::string text = line + "\n";
        return write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    void End() {
        if (pid_ <= 0) return;
        close(in_);
        close(out_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};

// What the watch has told, in order.
std::vector<bool> told;
void Told(bool enabled) {
    told.push_back(enabled);
}

// A value of a D-Bus address, %-escaped as its rules say.
std::string Escaped(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_/.\\*", c)) {
            escaped += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
            escaped += hex;
        }
    }
    return escaped;
}

class BusStatusTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        told.clear();
        // A folder whose name needs escaping in a bus address.
        char folder[] = "/tmp/nimbrel bus,=;XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        // A session bus with no services of its own: org.a11y.Bus is only
        // the stand-in, when it is started.
        std::ofstream(folder_ / "session.conf")
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:path="
            << Escaped((folder_ / "bus").string())
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n";
        bus_.emplace(
            std::vector<std::string>{"dbus-daemon", "--nofork", "--print-address=1",
                                     "--config-file=" + (folder_ / "session.conf").string()},
            true);
        const std::optional<std::string> address = bus_->Line();
        ASSERT_TRUE(address) << "dbus-daemon did not start";
        address_ = *address;
    }
    void TearDown() override {
        StopWatchingAccessibilityStatus();
        standIn_.reset();
        bus_.reset();
        std::filesystem::remove_all(folder_);
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

    // The stand-in accessibility bus with PROPERTIES (NAME=VALUE), on the
    // session bus.
    void StartStandIn(const std::vector<std::string>& properties) {
        std::vector<std::string> argv{"/usr/bin/python3", NIMBREL_STATUS_BUS};
        argv.insert(argv.end(), properties.begin(), properties.end());
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
        standIn_.emplace(argv);
        ASSERT_EQ(standIn_->Line(), "ready");
    }
    // Has the stand-in emit COMMAND's change (status_bus.py).
    void StandInSays(const std::string& command) {
        ASSERT_TRUE(standIn_->Say(command));
        ASSERT_EQ(standIn_->Line(), "sent") << command;
    }
    void WatchTheSessionBus() {
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
        ASSERT_TRUE(WatchAccessibilityStatus(Told));
    }
    // Runs FLTK's loop until the watch has told COUNT states in all (and
    // for a while after, in which it must tell no more).
    void RunUntilTold(std::size_t count) {
        const auto deadline = Clock::now() + kPatience;
        while (told.size() < count && Clock::now() < deadline)
            Fl::wait(0.05);
        const auto quiet = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(kQuietSeconds));
        while (Clock::now() < quiet)
            Fl::wait(0.05);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::filesystem::path folder_;
    std::optional<TChild> bus_, standIn_;
    std::string address_;
};

TEST_F(BusStatusTest, TheFirstWordIsBothPropertiesTogether) {
    struct TCase {
        std::vector<std::string> properties;
        bool enabled;
    };
    const TCase cases[] = {
        {{"IsEnabled=false", "ScreenReaderEnabled=false"}, false},
        {{"IsEnabled=true", "ScreenReaderEnabled=false"}, true},
        {{"IsEnabled=false", "ScreenReaderEnabled=true"}, true},
        // A property the bus does not have is an error, which says off.
        {{"IsEnabled=true"}, true},
        {{"ScreenReaderEnabled=true"}, true},
        {{}, false},
        // A value that is not a boolean says off.
        {{"IsEnabled=yes", "ScreenReaderEnabled=false"}, false},
    };
    for (const TCase& c : cases) {
        std::string name;
        for (const std::string& p : c.properties)
            name += p + " ";
        SCOPED_TRACE(name);
        told.clear();
        StartStandIn(c.properties);
        WatchTheSessionBus();
        RunUntilTold(1);
        EXPECT_EQ(told, std::vector<bool>{c.enabled});
        StopWatchingAccessibilityStatus();
        standIn_.reset();
    }
}

TEST_F(BusStatusTest, WithoutAnAccessibilityBusItIsOff) {
    WatchTheSessionBus();
    RunUntilTold(1);
    EXPECT_EQ(told, std::vector<bool>{false});
    // The library left the process's signals as they were: the programs it
    // starts (the link opener) get SIGPIPE's default.
    struct sigaction pipe {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe), 0);
    EXPECT_EQ(pipe.sa_handler, SIG_DFL);
}

TEST_F(BusStatusTest, ItFollowsEitherPropertyAndTellsOnlyChanges) {
    StartStandIn({"IsEnabled=false", "ScreenReaderEnabled=false"});
    WatchTheSessionBus();
    struct TStep {
        const char* command;
        std::vector<bool> told;
    };
    const TStep steps[] = {
        {nullptr, {false}},
        {"ScreenReaderEnabled=true", {false, true}},
        // Still on: nothing to tell.
        {"IsEnabled=true", {false, true}},
        {"ScreenReaderEnabled=false", {false, true}},
        // Each of these would turn it off: none is the status's own change.
        {"other IsEnabled=false", {false, true}},
        {"IsEnabled=no", {false, true}},
        {"forged IsEnabled=false", {false, true}},
        {"IsEnabled=false", {false, true, false}},
        {"IsEnabled=true", {false, true, false, true}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.command ? step.command : "the first answers");
        if (step.command) StandInSays(step.command);
        RunUntilTold(step.told.size());
        ASSERT_EQ(told, step.told);
    }
}

TEST_F(BusStatusTest, ABusThatGoesAwayLeavesItsLastWord) {
    StartStandIn({"IsEnabled=true", "ScreenReaderEnabled=false"});
    WatchTheSessionBus();
    RunUntilTold(1);
    bus_.reset();
    // The program goes on (the library must not end it) and hears no more.
    RunUntilTold(1);
    EXPECT_EQ(told, std::vector<bool>{true});
    StopWatchingAccessibilityStatus();
    EXPECT_FALSE(WatchAccessibilityStatus(Told));
}

TEST_F(BusStatusTest, TheSessionBusIsLookedForInTheEnvironmentAndTheRuntimeFolder) {
    struct TCase {
        const char* address;
        const char* runtime;
        bool found;
    };
    const std::string folder = folder_.string(), empty = (folder_ / "empty").string();
    std::filesystem::create_directory(empty);
    const TCase cases[] = {
        {nullptr, nullptr, false},
        {"unix:path=/nonexistent/bus", nullptr, false},
        {"", empty.c_str(), false},
        // The user's bus: the folder's name is escaped for the library.
        {nullptr, folder.c_str(), true},
        {"", folder.c_str(), true},
        // The environment's address comes first.
        {address_.c_str(), empty.c_str(), true},
        {"unix:path=/nonexistent/bus", folder.c_str(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.address ? c.address : "(none)") + " " +
                     (c.runtime ? c.runtime : "(none)"));
        for (const auto& [name, value] : {std::pair{"DBUS_SESSION_BUS_ADDRESS", c.address},
                                          std::pair{"XDG_RUNTIME_DIR", c.runtime}})
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        told.clear();
        const bool found = WatchAccessibilityStatus(Told);
        EXPECT_EQ(found, c.found);
        if (found) {
            RunUntilTold(1);
            EXPECT_EQ(told, std::vector<bool>{false});
        }
        StopWatchingAccessibilityStatus();
    }
}

} // namespace
