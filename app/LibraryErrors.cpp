// What the standard library throws in Nimbrel.exe when a string or a vector
// is misused (too long, an index beyond the end): an Exception with the
// library's message, reported as any other. The library's own versions throw
// its logic_error family, which would link in a second, copy-on-write string
// implementation and its helpers: 328 704 bytes instead of 246 272.
//
// Only the throw helpers that the program calls are given here. They are
// the library's internals, so this is tied to the one library it was
// checked with: app/CMakeLists.txt refuses any other compiler, the
// library's own declarations below check each signature, and a helper that
// the program comes to call and that is missing here brings in the
// library's whole set, whose second definitions of these stop the link.
#include "Exception.h"

#include <bits/functexcept.h>
#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>

namespace {

[[noreturn]] void Raise(const char* message) {
    throw Exception(message ? message : "");
}

} // namespace

namespace std {

void __throw_bad_alloc() {
    throw bad_alloc();
}
void __throw_bad_array_new_length() {
    throw bad_array_new_length();
}
void __throw_logic_error(const char* message) {
    Raise(message);
}
void __throw_length_error(const char* message) {
    Raise(message);
}

// The library's formats hold only %s, %zu and %%.
void __throw_out_of_range_fmt(const char* format, ...) {
    std::string message;
    va_list args;
    va_start(args, format);
    for (const char* c = format; *c; ++c) {
        if (*c != '%') {
            message += *c;
        } else if (c[1] == 's') {
            message += va_arg(args, const char*);
            ++c;
        } else if (c[1] == 'z' && c[2] == 'u') {
            message += std::to_string(va_arg(args, std::size_t));
            c += 2;
        } else if (c[1] == '%') {
            message += '%';
            ++c;
        } else {
            message += *c;
        }
    }
    va_end(args);
    throw Exception(message);
}

} // namespace std
