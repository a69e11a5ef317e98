// Opening an address with the desktop's standard opener, xdg-open.
#include "Native.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

bool OpenAddress(const std::string& address) {
    // The address is one argument of the opener: no shell sees it. The
    // opener runs in a grandchild so that the window never waits for it and
    // no zombie stays behind.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            const char* argv[] = {"xdg-open", address.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}
