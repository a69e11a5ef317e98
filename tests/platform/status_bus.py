"""A stand-in for the desktop's accessibility bus launcher on a private
session bus: it owns org.a11y.Bus and serves org.a11y.Status at
/org/a11y/bus with the properties given as NAME=VALUE (true and false are
booleans, anything else a string; a property not given is not there, and
asking for it is an error). It prints "ready" once it owns the name. Then,
for each line on its standard input, it emits PropertiesChanged and prints
"sent" once the bus has it:
  NAME=VALUE           the property changes (the value as above)
  other NAME=VALUE     the same for another interface, org.a11y.Other
  forged NAME=VALUE    the status's change, from another connection
It ends at the end of its input."""
import os
import sys

from gi.repository import Gio, GLib

PATH = "/org/a11y/bus"
STATUS = "org.a11y.Status"


def variant(value):
    return GLib.Variant("b", value == "true") if value in ("true", "false") else GLib.Variant("s", value)


properties = dict(arg.split("=", 1) for arg in sys.argv[1:])
xml = "<node><interface name='%s'>%s</interface></node>" % (STATUS, "".join(
    "<property name='%s' type='%s' access='read'/>" % (name, variant(value).get_type_string())
    for name, value in properties.items()))
status = Gio.DBusNodeInfo.new_for_xml(xml).interfaces[0]
loop = GLib.MainLoop()
own = None


def changed(connection, interface, name, value):
    connection.emit_signal(None, PATH, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                           GLib.Variant("(sa{sv}as)", (interface, {name: variant(value)}, [])))
    connection.flush_sync(None)


def command(channel, condition):
    line = sys.stdin.readline()
    if not line:
        loop.quit()
        return False
    words = line.split()
    name, value = words[-1].split("=", 1)
    if words[0] == "other":
        changed(own, "org.a11y.Other", name, value)
    elif words[0] == "forged":
        other = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        changed(other, STATUS, name, value)
        other.close_sync(None)
    else:
        properties[name] = value
        changed(own, STATUS, name, value)
    print("sent", flush=True)
    return True


def bus_acquired(connection, name):
    global own
    own = connection
    connection.register_object(PATH, status, None,
                               lambda c, s, p, i, n: variant(properties[n]), None)


def name_acquired(connection, name):
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP,
                      command)
    print("ready", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, bus_acquired,
                 name_acquired, lambda connection, name: loop.quit())
loop.run()
