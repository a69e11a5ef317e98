// Whether the desktop has assistive technology on, as its accessibility bus
// publishes it (org.a11y.Status: IsEnabled, ScreenReaderEnabled, on the
// session bus's org.a11y.Bus at /org/a11y/bus), asked without any D-Bus
// library: a few messages over the session bus's socket, written at once
// and answered while FLTK's loop runs, and its changes followed from there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The session bus's socket address (the abstract or file name of a Unix
// socket) from a D-Bus address such as "unix:path=/run/user/1000/bus" or
// "unix:abstract=/tmp/dbus-x,guid=..."; empty if it names none. ABSTRACT
// tells which.
std::string UnixSocketOfBusAddress(const std::string& address, bool& abstract);

// What the status's messages tell, read from the bytes the bus sent; the
// reader takes whole messages and keeps the rest for the next bytes.
class TBusStatusReader {
public:
    // The serials of the two calls whose replies carry the properties.
    TBusStatusReader(std::uint32_t isEnabledCall, std::uint32_t screenReaderCall)
        : isEnabledCall_(isEnabledCall), screenReaderCall_(screenReaderCall) {}
    // Takes BYTES; false once the stream makes no sense (the bus is then
    // taken as saying no).
    bool Take(const char* bytes, std::size_t count);
    // Whether assistive technology is on, as last told; false until told.
    bool Enabled() const { return isEnabled_ || screenReader_; }
    // Whether both first answers have come.
    bool Answered() const { return answered_ == 2; }

private:
    bool TakeMessage(const std::vector<std::uint8_t>& message);
    std::uint32_t isEnabledCall_, screenReaderCall_;
    std::string buffer_;
    bool authenticated_ = false;
    bool isEnabled_ = false, screenReader_ = false;
    int answered_ = 0;
};

// The messages that open the connection and ask: the authentication, the
// bus's Hello, the match for the status's changes, and the two Gets (with
// the serials TBusStatusReader is given: 3 and 4).
std::string BusStatusRequest(unsigned userId);

// Follows the desktop's status from FLTK's loop: CHANGED is called with
// the new state whenever it differs from the last one told (the first time
// once both answers have come). False if there is no session bus to ask.
bool WatchAccessibilityStatus(void (*changed)(bool enabled));
void StopWatchingAccessibilityStatus();
