#include "FltkBusStatus.h"

#include <FL/Fl.H>
#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

constexpr char kStatusService[] = "org.a11y.Bus";
constexpr char kStatusPath[] = "/org/a11y/bus";
constexpr char kStatusInterface[] = "org.a11y.Status";
// The properties, in the order of TWatch's answers.
constexpr const char* kPropertyNames[] = {"IsEnabled", "ScreenReaderEnabled"};
constexpr char kChangesRule[] = "type='signal',sender='org.a11y.Bus',"
                                "interface='org.freedesktop.DBus.Properties',"
                                "member='PropertiesChanged',path='/org/a11y/bus',"
                                "arg0='org.a11y.Status'";

// The functions of libdbus-1 that the watch calls, each of the type its
// header declares, found in the library once it is loaded.
#define NIMBREL_DBUS_FUNCTIONS(F)                                                                  \
    F(dbus_error_init)                                                                             \
    F(dbus_error_free)                                                                             \
    F(dbus_address_escape_value)                                                                   \
    F(dbus_free)                                                                                   \
    F(dbus_connection_open_private)                                                                \
    F(dbus_bus_register)                                                                           \
    F(dbus_bus_add_match)                                                                          \
    F(dbus_connection_set_watch_functions)                                                         \
    F(dbus_connection_set_timeout_functions)                                                       \
    F(dbus_connection_add_filter)                                                                  \
    F(dbus_connection_send_with_reply)                                                             \
    F(dbus_connection_dispatch)                                                                    \
    F(dbus_connection_close)                                                                       \
    F(dbus_connection_unref)                                                                       \
    F(dbus_watch_get_unix_fd)                                                                      \
    F(dbus_watch_get_flags)                                                                        \
    F(dbus_watch_get_enabled)                                                                      \
    F(dbus_watch_handle)                                                                           \
    F(dbus_timeout_get_interval)                                                                   \
    F(dbus_timeout_get_enabled)                                                                    \
    F(dbus_timeout_handle)                                                                         \
    F(dbus_message_new_method_call)                                                                \
    F(dbus_message_append_args)                                                                    \
    F(dbus_message_unref)                                                                          \
    F(dbus_message_get_type)                                                                       \
    F(dbus_message_is_signal)                                                                      \
    F(dbus_message_has_path)                                                                       \
    F(dbus_message_iter_init)                                                                      \
    F(dbus_message_iter_get_arg_type)                                                              \
    F(dbus_message_iter_recurse)                                                                   \
    F(dbus_message_iter_next)                                                                      \
    F(dbus_message_iter_get_basic)                                                                 \
    F(dbus_pending_call_set_notify)                                                                \
    F(dbus_pending_call_steal_reply)                                                               \
    F(dbus_pending_call_cancel)                                                                    \
    F(dbus_pending_call_unref)

struct TLibdbus {
#define NIMBREL_DBUS_MEMBER(name) decltype(&::name) name = nullptr;
    NIMBREL_DBUS_FUNCTIONS(NIMBREL_DBUS_MEMBER)
#undef NIMBREL_DBUS_MEMBER
};

template <class Function> bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library, loaded the first time it is needed; null if the system has
// none (or one without a function the watch calls). It stays loaded: the
// accessibility module's bridge uses the same library.
const TLibdbus* LoadLibdbus() {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static TLibdbus table;
    bool found = true;
#define NIMBREL_DBUS_FIND(name) found = Find(library, #name, table.name) && found;
    NIMBREL_DBUS_FUNCTIONS(NIMBREL_DBUS_FIND)
#undef NIMBREL_DBUS_FIND
    return found ? &table : nullptr;
}

const TLibdbus* lib = nullptr;

struct TWatch {
    DBusConnection* connection = nullptr;
    // The two Gets until their answers come; then what the bus said last.
    DBusPendingCall* calls[2] = {};
    bool properties[2] = {};
    int answered = 0;
    void (*changed)(bool) = nullptr;
    // Kept apart from toldEnabled so that the first answer is passed on even when it is "off",
    // which is also the initial value.
    bool told = false, toldEnabled = false;
};
TWatch* watch = nullptr;

// What the properties say, to the watcher, once both are answered and
// whenever it changes. Called only from FLTK's loop, outside libdbus, so
// that the watcher may do what it likes (stop the watch included).
void TellChange() {
    if (!watch || watch->answered < 2) return;
    const bool enabled = watch->properties[0] || watch->properties[1];
    if (watch->told && enabled == watch->toldEnabled) return;
    watch->told = true;
    watch->toldEnabled = enabled;
    watch->changed(enabled);
}

// Handles the messages that have come, then tells what they changed.
void Dispatch() {
    while (watch &&
           lib->dbus_connection_dispatch(watch->connection) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    TellChange();
}

// The connection's sockets and timers, in FLTK's loop.
void Readable(int, void* w) {
    lib->dbus_watch_handle(static_cast<DBusWatch*>(w), DBUS_WATCH_READABLE);
    Dispatch();
}

void Writable(int, void* w) {
    lib->dbus_watch_handle(static_cast<DBusWatch*>(w), DBUS_WATCH_WRITABLE);
    Dispatch();
}

void Listen(DBusWatch* w, bool on) {
    const int fd = lib->dbus_watch_get_unix_fd(w);
    const unsigned flags = lib->dbus_watch_get_flags(w);
    if (flags & DBUS_WATCH_READABLE) {
        if (on)
            Fl::add_fd(fd, FL_READ, Readable, w);
        else
            Fl::remove_fd(fd, FL_READ);
    }
    if (flags & DBUS_WATCH_WRITABLE) {
        if (on)
            Fl::add_fd(fd, FL_WRITE, Writable, w);
        else
            Fl::remove_fd(fd, FL_WRITE);
    }
}

dbus_bool_t AddWatch(DBusWatch* w, void*) {
    if (lib->dbus_watch_get_enabled(w)) Listen(w, true);
    return TRUE;
}

void RemoveWatch(DBusWatch* w, void*) {
    Listen(w, false);
}

void ToggleWatch(DBusWatch* w, void*) {
    Listen(w, lib->dbus_watch_get_enabled(w));
}

void TimedOut(void* t) {
    auto* timeout = static_cast<DBusTimeout*>(t);
    // The library's timers repeat until it removes them, which handling
    // this one may do.
    Fl::repeat_timeout(lib->dbus_timeout_get_interval(timeout) / 1000.0, TimedOut, t);
    lib->dbus_timeout_handle(timeout);
    Dispatch();
}

dbus_bool_t AddTimeout(DBusTimeout* t, void*) {
    if (lib->dbus_timeout_get_enabled(t))
        Fl::add_timeout(lib->dbus_timeout_get_interval(t) / 1000.0, TimedOut, t);
    return TRUE;
}

void RemoveTimeout(DBusTimeout* t, void*) {
    Fl::remove_timeout(TimedOut, t);
}

void ToggleTimeout(DBusTimeout* t, void* data) {
    RemoveTimeout(t, data);
    AddTimeout(t, data);
}

// The boolean held by the variant at ARGUMENT; nothing for another value.
std::optional<bool> BooleanVariant(DBusMessageIter& argument) {
    if (lib->dbus_message_iter_get_arg_type(&argument) != DBUS_TYPE_VARIANT) return {};
    DBusMessageIter value;
    lib->dbus_message_iter_recurse(&argument, &value);
    if (lib->dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN) return {};
    dbus_bool_t b = FALSE;
    lib->dbus_message_iter_get_basic(&value, &b);
    return b != FALSE;
}

// A Get's answer: the property's value, or off for an error (no
// accessibility bus, no such property) or a value that is no boolean.
void Answered(DBusPendingCall* call, void* property) {
    DBusMessage* reply = lib->dbus_pending_call_steal_reply(call);
    std::optional<bool> value;
    DBusMessageIter argument;
    if (reply && lib->dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
        lib->dbus_message_iter_init(reply, &argument))
        value = BooleanVariant(argument);
    if (reply) lib->dbus_message_unref(reply);
    *static_cast<bool*>(property) = value.value_or(false);
    for (DBusPendingCall*& asked : watch->calls)
        if (asked == call) asked = nullptr;
    lib->dbus_pending_call_unref(call);
    ++watch->answered;
}

// A change of the status's properties: those it gives as booleans.
DBusHandlerResult Heard(DBusConnection*, DBusMessage* message, void*) {
    DBusMessageIter argument, entries;
    const char* interface = nullptr;
    if (lib->dbus_message_is_signal(message, DBUS_INTERFACE_PROPERTIES, "PropertiesChanged") &&
        lib->dbus_message_has_path(message, kStatusPath) &&
        lib->dbus_message_iter_init(message, &argument) &&
        lib->dbus_message_iter_get_arg_type(&argument) == DBUS_TYPE_STRING) {
        lib->dbus_message_iter_get_basic(&argument, &interface);
    }
    if (!interface || std::strcmp(interface, kStatusInterface) != 0 ||
        !lib->dbus_message_iter_next(&argument) ||
        lib->dbus_message_iter_get_arg_type(&argument) != DBUS_TYPE_ARRAY)
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    lib->dbus_message_iter_recurse(&argument, &entries);
    for (; lib->dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         lib->dbus_message_iter_next(&entries)) {
        DBusMessageIter entry;
        lib->dbus_message_iter_recurse(&entries, &entry);
        const char* name = nullptr;
        if (lib->dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        lib->dbus_message_iter_get_basic(&entry, &name);
        lib->dbus_message_iter_next(&entry);
        const std::optional<bool> value = BooleanVariant(entry);
        for (int i = 0; i < 2; ++i)
            if (value && std::strcmp(name, kPropertyNames[i]) == 0) watch->properties[i] = *value;
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// Asks for PROPERTY of the status; its answer comes to Answered.
DBusPendingCall* Ask(DBusConnection* connection, const char* property, bool& value) {
    DBusMessage* get = lib->dbus_message_new_method_call(kStatusService, kStatusPath,
                                                         DBUS_INTERFACE_PROPERTIES, "Get");
    if (!get) return nullptr;
    const char* interface = kStatusInterface;
    DBusPendingCall* call = nullptr;
    if (lib->dbus_message_append_args(get, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                                      &property, DBUS_TYPE_INVALID))
        lib->dbus_connection_send_with_reply(connection, get, &call, DBUS_TIMEOUT_USE_DEFAULT);
    lib->dbus_message_unref(get);
    if (call && !lib->dbus_pending_call_set_notify(call, Answered, &value, nullptr)) {
        lib->dbus_pending_call_cancel(call);
        lib->dbus_pending_call_unref(call);
        call = nullptr;
    }
    return call;
}

// Where the session bus is: the address in the environment (NAMED), or
// else the socket of the user's bus in the runtime folder if it is there;
// empty for neither. Only these: no bus is started for the program.
std::string SessionBus(bool& named) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    named = address && *address;
    if (named) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) ? socket : std::string();
}

DBusConnection* OpenSessionBus() {
    bool named = false;
    std::string address = SessionBus(named);
    if (address.empty()) return nullptr;
    static const TLibdbus* const loaded = LoadLibdbus();
    lib = loaded;
    if (!lib) return nullptr;
    if (!named) {
        char* escaped = lib->dbus_address_escape_value(address.c_str());
        if (!escaped) return nullptr;
        address = std::string("unix:path=") + escaped;
        lib->dbus_free(escaped);
    }
    DBusError error;
    lib->dbus_error_init(&error);
    // A private connection: the module's bridge keeps to its own. It does
    // not end the program when the bus goes away.
    DBusConnection* connection = lib->dbus_connection_open_private(address.c_str(), &error);
    if (connection && !lib->dbus_bus_register(connection, &error)) {
        lib->dbus_connection_close(connection);
        lib->dbus_connection_unref(connection);
        connection = nullptr;
    }
    lib->dbus_error_free(&error);
    return connection;
}

} // namespace

bool WatchAccessibilityStatus(void (*changed)(bool enabled)) {
    if (watch) return true;
    DBusConnection* connection = OpenSessionBus();
    if (!connection) return false;
    watch = new TWatch;
    watch->connection = connection;
    watch->changed = changed;
    lib->dbus_connection_set_watch_functions(connection, AddWatch, RemoveWatch, ToggleWatch,
                                             nullptr, nullptr);
    lib->dbus_connection_set_timeout_functions(connection, AddTimeout, RemoveTimeout, ToggleTimeout,
                                               nullptr, nullptr);
    lib->dbus_connection_add_filter(connection, Heard, nullptr, nullptr);
    // Neither waits: the match is sent without asking for its answer, and
    // the Gets' answers come to Answered.
    lib->dbus_bus_add_match(connection, kChangesRule, nullptr);
    for (int i = 0; i < 2; ++i) {
        watch->calls[i] = Ask(connection, kPropertyNames[i], watch->properties[i]);
        if (!watch->calls[i]) ++watch->answered;
    }
    Dispatch();
    return true;
}

void StopWatchingAccessibilityStatus() {
    if (!watch) return;
    for (DBusPendingCall* call : watch->calls)
        if (call) {
            lib->dbus_pending_call_cancel(call);
            lib->dbus_pending_call_unref(call);
        }
    // Its sockets and timers leave FLTK's loop first.
    lib->dbus_connection_set_watch_functions(watch->connection, nullptr, nullptr, nullptr, nullptr,
                                             nullptr);
    lib->dbus_connection_set_timeout_functions(watch->connection, nullptr, nullptr, nullptr,
                                               nullptr, nullptr);
    lib->dbus_connection_close(watch->connection);
    lib->dbus_connection_unref(watch->connection);
    delete watch;
    watch = nullptr;
}
