// A stand-in for the desktop's opener (xdg-open), first on PATH while it
// lives. Each start adds a line to its record: the count of its arguments,
// then each argument in brackets.
#pragma once

#include <filesystem>
#include <string>

class StandInOpener {
public:
    StandInOpener();
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The record once the opener has had time to run; waits a short while
    // only when nothing is expected.
    std::string Record(bool expectSomething = true) const;
    void Clear() const;
    // Takes every opener off PATH.
    void HideAll() const;
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_, record_;
    std::string oldPath_;
};
