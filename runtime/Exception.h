// The base of the program's own exceptions: a message. Catch Exception, or
// std::exception for the library's own errors as well (an index beyond a
// string's end, a length past its limit).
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
