// GLib is served by its file descriptors: before each of FLTK's waits, one
// GLib iteration runs without blocking, and the descriptors and the timeout
// it would have polled are handed to FLTK (Fl::add_fd, Fl::add_timeout), so
// that FLTK's one wait wakes for either side. Nothing polls while the
// program is idle, and a message from the bus is handled at once.
#include "FltkGlibLoop.h"

#include <FL/Fl.H>
#include <glib.h>

#include <map>
#include <vector>

namespace {

bool serving = false;
bool inIteration = false;
std::map<int, int> watched; // descriptor -> FLTK's event mask

// FLTK's wait returns; the check before the next wait does GLib's work.
void Wake(int, void*) {}
void WakeTimeout(void*) {}

int FltkEvents(gushort events) {
    int mask = 0;
    if (events & (G_IO_IN | G_IO_HUP | G_IO_ERR)) mask |= FL_READ;
    if (events & G_IO_OUT) mask |= FL_WRITE;
    if (events & G_IO_PRI) mask |= FL_EXCEPT;
    return mask;
}

void Watch(const std::vector<GPollFD>& fds) {
    std::map<int, int> wanted;
    for (const GPollFD& p : fds)
        wanted[p.fd] |= FltkEvents(p.events);
    for (const auto& [fd, mask] : watched)
        if (wanted.count(fd) == 0 || wanted[fd] != mask) Fl::remove_fd(fd);
    for (const auto& [fd, mask] : wanted)
        if (watched.count(fd) == 0 || watched[fd] != mask)
            if (mask) Fl::add_fd(fd, mask, Wake);
    watched = std::move(wanted);
}

// One GLib iteration that does not block; what it would wait for next goes
// to FLTK.
void Iterate(void*) {
    // A bridge call that ends in a modal box waits inside this dispatch:
    // GLib is not entered twice.
    if (inIteration) return;
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return;
    inIteration = true;
    std::vector<GPollFD> fds(8);
    gint timeout = -1;
    // A few rounds while sources keep being ready; then FLTK gets its turn.
    for (int round = 0; round < 8; ++round) {
        gint priority = 0;
        g_main_context_prepare(context, &priority);
        gint n = 0;
        while ((n = g_main_context_query(context, priority, &timeout, fds.data(),
                                         static_cast<gint>(fds.size()))) >
               static_cast<gint>(fds.size()))
            fds.resize(static_cast<std::size_t>(n));
        fds.resize(static_cast<std::size_t>(n));
        if (n > 0) g_poll(fds.data(), static_cast<guint>(n), 0);
        if (!g_main_context_check(context, priority, fds.data(), n)) break;
        g_main_context_dispatch(context);
        timeout = 0;
    }
    g_main_context_release(context);
    inIteration = false;
    Watch(fds);
    Fl::remove_timeout(WakeTimeout);
    if (timeout >= 0) Fl::add_timeout(timeout / 1000.0, WakeTimeout);
}

} // namespace

void ServeGlibMainContext() {
    if (serving) return;
    serving = true;
    Fl::add_check(Iterate);
    // At once, too: FLTK may be about to wait, for X alone.
    Iterate(nullptr);
}

void StopServingGlibMainContext() {
    if (!serving) return;
    serving = false;
    Fl::remove_check(Iterate);
    Fl::remove_timeout(WakeTimeout);
    Watch({});
}
