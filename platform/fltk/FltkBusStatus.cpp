/*
 * Asks the session bus whether accessibility is switched on and goes on listening for changes,
 * speaking the D-Bus wire protocol directly over a Unix socket. WatchAccessibilityStatus finds the
 * socket, sends all its requests in one go and gives the descriptor to FLTK's loop. From then on
 * Heard feeds what arrives to a TBusStatusReader, which cuts the stream into messages and keeps
 * the two properties. The callback is told the state once the reader has its answers, and
 * afterwards when it changes. The watch is one global without a lock, so starting, stopping and
 * the loop belong on one thread.
 */
#include "FltkBusStatus.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kStatusPath[] = "/org/a11y/bus";
constexpr char kStatusInterface[] = "org.a11y.Status";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
// The serials of the two Gets, after Hello (1) and AddMatch (2).
constexpr std::uint32_t kIsEnabledCall = 3, kScreenReaderCall = 4;

// One D-Bus message, little-endian, as the wire protocol lays it out.
class TMessageWriter {
public:
    // Lays down the fixed 16 bytes: the body's length stands at 4, the serial at 8 and the header
    // fields' length at 12. Finish and Field write over the two lengths at those places.
    TMessageWriter(std::uint8_t type, std::uint32_t serial) {
        Byte('l');
        Byte(type);
        Byte(0);   // flags: a reply is wanted, the service may be started
        Byte(1);   // protocol version
        Uint32(0); // the body's length, set by Finish
        Uint32(serial);
        Uint32(0); // the header fields' length, set by Field
    }
    // A header field whose value is a string, an object path or a signature.
    void Field(std::uint8_t code, char type, const std::string& value) {
        // Each field starts on a multiple of 8, counted from the start of the message. That is why
        // a message is built in a string of its own and joined to the others afterwards.
        Align(8);
        Byte(code);
        Signature(std::string(1, type));
        if (type == 'g')
            Signature(value);
        else
            String(value);
        // The length covers the padding between fields but not that after the last one. A first
        // field with the path "/org/a11y/bus" ends at byte 38, so 22 is stored, and the next field
        // starts at 40.
        SetUint32(12, static_cast<std::uint32_t>(bytes_.size() - 16));
    }
    // Pads the header to a multiple of 8 even when no arguments follow; the padding counts in
    // neither length.
    void BeginBody() {
        Align(8);
        bodyStart_ = bytes_.size();
    }
    void String(const std::string& value) {
        Align(4);
        // The length leaves out the terminating null that is written after the text.
        Uint32(static_cast<std::uint32_t>(value.size()));
        bytes_ += value;
        Byte(0);
    }
    std::string Finish() {
        if (bodyStart_ == 0) BeginBody();
        SetUint32(4, static_cast<std::uint32_t>(bytes_.size() - bodyStart_));
        return bytes_;
    }

private:
    void Byte(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void Uint32(std::uint32_t v) {
        Align(4);
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Writes over four bytes that are already there and does not lengthen the message.
    void SetUint32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    }
    // Unlike a string, a signature has a length of one byte and needs no alignment.
    void Signature(const std::string& value) {
        Byte(static_cast<std::uint8_t>(value.size()));
        bytes_ += value;
        Byte(0);
    }
    void Align(std::size_t n) {
        while (bytes_.size() % n)
            Byte(0);
    }
    std::string bytes_;
    std::size_t bodyStart_ = 0;
};

std::string MethodCall(std::uint32_t serial, const std::string& destination,
                       const std::string& path, const std::string& interface,
                       const std::string& member, const std::vector<std::string>& arguments) {
    TMessageWriter message(1, serial);
    message.Field(1, 'o', path);
    message.Field(2, 's', interface);
    message.Field(3, 's', member);
    message.Field(6, 's', destination);
    // The arguments are all strings, so the signature is one 's' for each: two arguments give
    // "ss". A call without arguments leaves the field out.
    if (!arguments.empty()) message.Field(8, 'g', std::string(arguments.size(), 's'));
    message.BeginBody();
    for (const std::string& argument : arguments)
        message.String(argument);
    return message.Finish();
}

// Reads a message's little-endian values in order, aligned from its start;
// any read past its end fails it.
class TMessageReader {
public:
    // Keeps a reference to the bytes, so the vector has to outlive the reader. AT lets reading
    // begin inside the message while alignment still counts from its start.
    explicit TMessageReader(const std::vector<std::uint8_t>& bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at) {}
    bool Ok() const { return ok_; }
    std::size_t At() const { return at_; }
    bool Align(std::size_t n) {
        // Rounds up to the next multiple: for 8, position 13 becomes 16 and 16 stays.
        at_ = (at_ + n - 1) / n * n;
        return Check(0);
    }
    std::uint8_t Byte() { return Check(1) ? bytes_[at_++] : 0; }
    std::uint32_t Uint32() {
        if (!Align(4) || !Check(4)) return 0;
        std::uint32_t v = 0;
        // Goes from the last byte to the first, as the lowest comes first on the wire: 02 01 00 00
        // gives 258.
        for (int i = 3; i >= 0; --i)
            v = v << 8 | bytes_[at_ + static_cast<std::size_t>(i)];
        at_ += 4;
        return v;
    }
    std::string String() {
        const std::uint32_t n = Uint32();
        // The extra byte is the terminating null. The length is widened before the addition, so
        // that with a 64-bit size_t the largest length does not wrap round to 0.
        if (!Check(std::size_t{n} + 1)) return {};
        std::string s(reinterpret_cast<const char*>(&bytes_[at_]), n);
        at_ += std::size_t{n} + 1;
        return s;
    }
    std::string Signature() {
        const std::uint8_t n = Byte();
        if (!Check(std::size_t{n} + 1)) return {};
        std::string s(reinterpret_cast<const char*>(&bytes_[at_]), n);
        at_ += std::size_t{n} + 1;
        return s;
    }
    // A value of a basic type or a variant of one; false for any other.
    bool Skip(char type) {
        switch (type) {
        case 'y':
            Byte();
            return ok_;
        case 'b':
        case 'u':
        case 'i':
            Uint32();
            return ok_;
        case 's':
        case 'o':
            String();
            return ok_;
        case 'g':
            Signature();
            return ok_;
        // A variant carries its own signature before its value. One basic type is stepped over,
        // and that may be a variant again; an array or a structure inside gives false.
        case 'v': {
            const std::string inner = Signature();
            return inner.size() == 1 && Skip(inner[0]);
        }
        default:
            return ok_ = false;
        }
    }

private:
    bool Check(std::size_t n) {
        // The failure sticks: once one read has gone past the end, later ones fail too, so a
        // caller may read several values and ask Ok once at the end.
        if (at_ + n > bytes_.size()) ok_ = false;
        return ok_;
    }
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    bool ok_ = true;
};

// A variant holding a boolean: its value, or nothing for another type.
bool ReadBoolVariant(TMessageReader& reader, bool& value) {
    const std::string type = reader.Signature();
    if (type != "b") return false;
    value = reader.Uint32() != 0;
    return reader.Ok();
}

} // namespace

std::string UnixSocketOfBusAddress(const std::string& address, bool& abstract) {
    // Addresses are tried in order, separated by ';'; the first Unix one.
    std::size_t start = 0;
    while (start <= address.size()) {
        // Without a further ';' the search gives npos, which the minimum turns into the end of the
        // address; the start then moves past the end and the loop stops.
        const std::size_t end = std::min(address.find(';', start), address.size());
        const std::string one = address.substr(start, end - start);
        if (one.rfind("unix:", 0) == 0) {
            std::size_t key = 5;
            while (key < one.size()) {
                const std::size_t comma = std::min(one.find(',', key), one.size());
                const std::string pair = one.substr(key, comma - key);
                for (const char* name : {"path=", "abstract="})
                    if (pair.rfind(name, 0) == 0 && pair.size() > std::strlen(name)) {
                        abstract = name[0] == 'a';
                        return pair.substr(std::strlen(name));
                    }
                key = comma + 1;
            }
        }
        start = end + 1;
    }
    return {};
}

std::string BusStatusRequest(unsigned userId) {
    // EXTERNAL authentication by the user's id, sent with BEGIN at once
    // (the bus answers OK first), then the messages themselves.
    char uid[16];
    std::snprintf(uid, sizeof uid, "%u", userId);
    // The id is sent as the hex codes of its decimal digits: user 1000 becomes "31303030".
    std::string hex;
    for (const char* c = uid; *c; ++c) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(*c));
        hex += pair;
    }
    // The authentication opens with a null byte. It is made as a string of length one, because a
    // literal beginning with a null would count as empty.
    std::string request = std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\nBEGIN\r\n";
    const std::string bus = "org.freedesktop.DBus";
    request += MethodCall(1, bus, "/org/freedesktop/DBus", bus, "Hello", {});
    // The match is asked for before the two Gets, so a change that comes while they are being
    // answered is not missed.
    request += MethodCall(2, bus, "/org/freedesktop/DBus", bus, "AddMatch",
                          {std::string("type='signal',interface='") + kProperties +
                           "',member='PropertiesChanged',path='" + kStatusPath + "',arg0='" +
                           kStatusInterface + "'"});
    request += MethodCall(kIsEnabledCall, "org.a11y.Bus", kStatusPath, kProperties, "Get",
                          {kStatusInterface, "IsEnabled"});
    request += MethodCall(kScreenReaderCall, "org.a11y.Bus", kStatusPath, kProperties, "Get",
                          {kStatusInterface, "ScreenReaderEnabled"});
    return request;
}

// Bytes may come cut at any place: what does not yet make a whole line or message waits in the
// buffer for the next call. False means that the stream cannot be followed any further.
bool TBusStatusReader::Take(const char* bytes, std::size_t count) {
    buffer_.append(bytes, count);
    if (!authenticated_) {
        const std::size_t line = buffer_.find("\r\n");
        // The bus's first line is waited for up to 4096 bytes without a line end; beyond that the
        // stream is given up.
        if (line == std::string::npos) return buffer_.size() < 4096;
        if (buffer_.rfind("OK ", 0) != 0) return false;
        buffer_.erase(0, line + 2);
        authenticated_ = true;
    }
    // One read may hold several messages, so this goes on until the rest is too short to be one.
    for (;;) {
        if (buffer_.size() < 16) return true;
        if (buffer_[0] != 'l') return false; // only little-endian senders
        std::vector<std::uint8_t> head(buffer_.begin(), buffer_.begin() + 16);
        // Starts at byte 4, past the four single bytes: the body's length, the serial, which is
        // not needed, and the length of the fields.
        TMessageReader reader(head, 4);
        const std::size_t body = reader.Uint32();
        reader.Uint32();
        const std::size_t fields = reader.Uint32();
        // The limits come before the sum, so that a senseless length cannot make the buffer wait
        // for a huge message.
        if (body > (1u << 20) || fields > (1u << 16)) return false;
        // The header is padded to a multiple of 8 and the body is not: with 109 bytes of fields
        // the header takes 125, padded to 128, and the body follows.
        const std::size_t total = (16 + fields + 7) / 8 * 8 + body;
        if (buffer_.size() < total) return true;
        const std::vector<std::uint8_t> message(buffer_.begin(),
                                                buffer_.begin() + static_cast<long>(total));
        buffer_.erase(0, total);
        if (!TakeMessage(message)) return false;
    }
}

// Gets one whole message, cut to its length by Take. Messages of no interest, such as the reply to
// Hello, give true and are passed over; false is for those that cannot be read.
bool TBusStatusReader::TakeMessage(const std::vector<std::uint8_t>& message) {
    const std::uint8_t type = message[1];
    TMessageReader reader(message, 12);
    // The fields begin at 16, right after the length just read, so their end is counted from
    // there.
    const std::size_t fieldsEnd = reader.Uint32() + 16;
    std::uint32_t replyTo = 0;
    std::string path, interface, member, signature;
    // The padding after the last field takes the position to or past fieldsEnd, which ends the
    // loop.
    while (reader.Ok() && reader.Align(8) && reader.At() < fieldsEnd) {
        const std::uint8_t code = reader.Byte();
        const std::string kind = reader.Signature();
        if (kind.size() != 1) return false;
        if (code == 5 && kind == "u")
            replyTo = reader.Uint32();
        else if (code == 1 && kind == "o")
            path = reader.String();
        else if (code == 2 && kind == "s")
            interface = reader.String();
        else if (code == 3 && kind == "s")
            member = reader.String();
        else if (code == 8 && kind == "g")
            signature = reader.Signature();
        else if (!reader.Skip(kind[0]))
            return false;
    }
    if (!reader.Ok()) return false;
    reader.Align(8);
    const bool call = replyTo == isEnabledCall_ || replyTo == screenReaderCall_;
    if ((type == 2 || type == 3) && call) {
        // A reply, or an error (no accessibility bus): what it says, once.
        bool value = false;
        // A failed read may have set the value already, so it is put back to false. An error, or a
        // reply of another type, counts as switched off too.
        if (type == 2 && signature == "v" && !ReadBoolVariant(reader, value)) value = false;
        (replyTo == isEnabledCall_ ? isEnabled_ : screenReader_) = value;
        ++answered_;
        return true;
    }
    // The order matters: the last test reads the first argument from the body, which is right only
    // once the signature is known. It leaves the reader at the array of changed properties.
    // Matching the start of the signature is enough, as what follows the array is not read.
    if (type == 4 && member == "PropertiesChanged" && interface == kProperties &&
        path == kStatusPath && signature.rfind("sa{sv}", 0) == 0 &&
        reader.String() == kStatusInterface) {
        const std::size_t length = reader.Uint32();
        // The array's length does not count the padding before its first entry, so the end is
        // worked out after the alignment.
        reader.Align(8);
        const std::size_t end = reader.At() + length;
        while (reader.Ok() && reader.At() < end) {
            reader.Align(8);
            const std::string name = reader.String();
            bool value = false;
            // A property that is not a boolean ends the reading, and what was taken from the
            // entries before it stays.
            if (!ReadBoolVariant(reader, value)) break;
            if (name == "IsEnabled") isEnabled_ = value;
            if (name == "ScreenReaderEnabled") screenReader_ = value;
        }
    }
    return true;
}

namespace {

struct TWatch {
    int fd = -1;
    TBusStatusReader reader{kIsEnabledCall, kScreenReaderCall};
    void (*changed)(bool) = nullptr;
    // Kept apart from toldEnabled so that the first answer is passed on even when it is "off",
    // which is also the initial value.
    bool told = false, toldEnabled = false;
};
TWatch* watch = nullptr;

void Heard(int fd, void*) {
    char bytes[4096];
    const ssize_t n = read(fd, bytes, sizeof bytes);
    // Nothing to read just now, or a signal came in between: the watch stays and the loop calls
    // again.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    const bool ok = n > 0 && watch->reader.Take(bytes, static_cast<std::size_t>(n));
    // A bus that went away or said what makes no sense says no more; what
    // it said last stands.
    if (!ok) {
        Fl::remove_fd(fd);
        close(fd);
        // Tells StopWatchingAccessibilityStatus that the descriptor is already closed. The watch
        // itself stays, so a later WatchAccessibilityStatus does not connect again.
        watch->fd = -1;
    }
    // Reached after a failure too, because the same bytes may have held whole messages before the
    // point where reading stopped.
    if (!watch->reader.Answered()) return;
    const bool enabled = watch->reader.Enabled();
    if (watch->told && enabled == watch->toldEnabled) return;
    watch->told = true;
    watch->toldEnabled = enabled;
    // The last use of the watch here, after its fields are up to date, so the callback may stop
    // the watching, which deletes it.
    watch->changed(enabled);
}

} // namespace

bool WatchAccessibilityStatus(void (*changed)(bool enabled)) {
    // A second call keeps the first callback and ignores the new one.
    if (watch) return true;
    std::string address;
    if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        address = session;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        address = std::string("unix:path=") + runtime + "/bus";
    }
    bool abstract = false;
    const std::string name = UnixSocketOfBusAddress(address, abstract);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    // An abstract name is marked by a leading null byte, which the zeroed structure already holds,
    // so the name itself goes in at 1.
    const std::size_t offset = abstract ? 1 : 0;
    // The sum has to stay below the size of sun_path, which leaves room for the null after a path.
    if (name.empty() || name.size() + offset >= sizeof where.sun_path) return false;
    std::memcpy(where.sun_path + offset, name.data(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A path counts its terminating null; an abstract name must not, as there each byte counted is
    // part of the name. On Linux "/run/user/1000/bus" gives 2 + 0 + 18 + 1 = 21.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               name.size() + (abstract ? 0 : 1));
    const std::string request = BusStatusRequest(getuid());
    // The socket does not block, so the whole request has to go out in one send; a part of it
    // counts as failure and the socket is closed. MSG_NOSIGNAL keeps a bus that has hung up from
    // ending the program with SIGPIPE.
    if (connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0 ||
        send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size())) {
        close(fd);
        return false;
    }
    watch = new TWatch;
    watch->fd = fd;
    watch->changed = changed;
    Fl::add_fd(fd, FL_READ, Heard);
    return true;
}

void StopWatchingAccessibilityStatus() {
    if (!watch) return;
    // Heard has already closed the descriptor when it is -1; closing the old number again could
    // hit a file opened since.
    if (watch->fd >= 0) {
        Fl::remove_fd(watch->fd);
        close(watch->fd);
    }
    delete watch;
    watch = nullptr;
}
