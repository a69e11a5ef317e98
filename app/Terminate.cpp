// What ends Nimbrel.exe when an exception is not caught: the message and an
// abnormal end, as the toolkit's own handler gives, without the name
// demangler that handler links in (a sixth of the program's size) to name
// the exception's type. The handler's name is the library's own, which the
// library has no public way to replace: app/CMakeLists.txt admits only the
// library this was checked with.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::fputs("nimbrel: ended by an exception that nothing caught", stderr);
    try {
        if (std::current_exception()) std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fputs(": ", stderr);
        std::fputs(e.what(), stderr);
    } catch (...) {
    }
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace __gnu_cxx
