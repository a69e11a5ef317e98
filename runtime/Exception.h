// The base of the program's own exceptions: a message, and nothing of the
// standard library's exception classes (whose strings come with a second
// string implementation that the static Windows program would carry).
// Catch Exception or std::exception, never one of the library's particular
// error classes: in Nimbrel.exe the library's own errors (an index beyond a
// string's end, a length past its limit) arrive as Exception too
// (app/LibraryErrors.cpp).
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};
