/*
 * Writes a shell script named xdg-open into a directory named after the process id and puts that
 * directory first on PATH, so that a program looked up there runs the script. The script appends
 * to a file, which Record waits for and reads. The destructor puts the old PATH back, which also
 * undoes HideAll, and removes the directory.
 */
#include "StandInOpener.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

StandInOpener::StandInOpener()
    : dir_(fs::temp_directory_path() / ("nimbrel-opener-" + std::to_string(getpid()))),
      record_(dir_ / "opened"),
      oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin") {
    fs::create_directories(dir_);
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\n{ printf '%s' \"$#\"; for a in \"$@\"; do printf ' [%s]' \"$a\"; done; "
              "echo; } >> '"
           << record_.string() << "'\n";
    script.close();
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
}

StandInOpener::~StandInOpener() {
    setenv("PATH", oldPath_.c_str(), 1);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

// Waits up to 2 seconds for a first line if one is expected, else the full 300 ms. The extra 50 ms
// lets a line being written end. Without a file the text is empty.
std::string StandInOpener::Record(bool expectSomething) const {
    for (int i = 0; i < (expectSomething ? 200 : 30); ++i) {
        if (expectSomething && fs::exists(record_) && fs::file_size(record_) > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(record_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void StandInOpener::Clear() const {
    fs::remove(record_);
}

void StandInOpener::HideAll() const {
    setenv("PATH", "/nonexistent", 1);
}
