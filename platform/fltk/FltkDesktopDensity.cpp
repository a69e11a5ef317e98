// Where the desktop's density comes from, and how its changes are heard:
//  - the settings manager (xfsettingsd, gsd-xsettings...) owns the selection
//    _XSETTINGS_S<screen> and keeps the settings in the property
//    _XSETTINGS_SETTINGS of the selection's owner window; it changes that
//    property for a change, and announces a new owner with a MANAGER client
//    message to the root window (the freedesktop XSETTINGS protocol);
//  - the Xft.dpi resource is in the root window's RESOURCE_MANAGER property,
//    which xrdb and the settings managers rewrite. Xlib's copy of it
//    (XResourceManagerString) is the one of the moment the display was
//    opened, which is what the start reads; a change is read from the
//    property itself.
// The root window's property changes are selected by FLTK already; its
// structure events (which the MANAGER message goes with) and the owner's
// property and structure events are selected here.
#include "FltkDesktopDensity.h"

#include "FltkDisplay.h"
#include "Scale.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

struct TDesktop {
    bool listening = false;
    // _XSETTINGS_S<screen>, _XSETTINGS_SETTINGS, MANAGER.
    Atom selection = None, settings = None, manager = None;
    // The settings selection's owner, None with no settings manager.
    Window owner = None;
    // What each source gives, and the density they give together.
    std::optional<int> settingsDensity;
    int resourceDensity = kDesignDensity;
    int density = kDesignDensity;
    void (*changed)(int) = nullptr;
};

TDesktop desktop;

Window Root() {
    return RootWindow(fl_display, fl_screen);
}

int ResourceDensity(const char* resources) {
    if (!resources) return kDesignDensity;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return kDesignDensity;
    char* type = nullptr;
    XrmValue value{};
    int density = kDesignDensity;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        density =
            DensityFromResource(std::string(value.addr, strnlen(value.addr, value.size)).c_str());
    XrmDestroyDatabase(database);
    return density;
}

// The whole of a property of 8-bit items, or none.
std::optional<std::string> ReadProperty(Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Up to 4 MB, in 32-bit units: far more than any settings or resources.
    const int status = XGetWindowProperty(fl_display, window, property, 0, 1L << 20, False, type,
                                          &actualType, &format, &count, &remaining, &data);
    std::optional<std::string> text;
    if (status == Success && data && format == 8 && (type == AnyPropertyType || actualType == type))
        text.emplace(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return text;
}

// The settings' density now: who owns the settings selection (listening to
// its window) and what its settings say. The server is held meanwhile, so
// that the owner cannot go before its settings are read (as the protocol
// advises); a later change is heard of by its PropertyNotify, the owner's
// end by its DestroyNotify, a new owner by its MANAGER message.
void ReadSettings() {
    desktop.settingsDensity.reset();
    XGrabServer(fl_display);
    desktop.owner = XGetSelectionOwner(fl_display, desktop.selection);
    if (desktop.owner != None) {
        XSelectInput(fl_display, desktop.owner, StructureNotifyMask | PropertyChangeMask);
        if (const auto bytes = ReadProperty(desktop.owner, desktop.settings, desktop.settings))
            desktop.settingsDensity = DensityFromSettings(
                reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    }
    XUngrabServer(fl_display);
}

// The density the two sources give now; tells the listener of a change.
void Update() {
    const int density = desktop.settingsDensity.value_or(desktop.resourceDensity);
    if (density == desktop.density) return;
    desktop.density = density;
    if (desktop.changed) desktop.changed(density);
}

int OnXEvent(void* event, void*) {
    const XEvent& e = *static_cast<const XEvent*>(event);
    const Window root = Root();
    switch (e.type) {
    case PropertyNotify:
        if (e.xproperty.window == root && e.xproperty.atom == XA_RESOURCE_MANAGER) {
            const auto resources = ReadProperty(root, XA_RESOURCE_MANAGER, AnyPropertyType);
            desktop.resourceDensity = ResourceDensity(resources ? resources->c_str() : nullptr);
        } else if (e.xproperty.window == desktop.owner && desktop.owner != None &&
                   e.xproperty.atom == desktop.settings) {
            ReadSettings();
        } else {
            return 0;
        }
        break;
    case ClientMessage:
        if (e.xclient.window != root || e.xclient.message_type != desktop.manager ||
            e.xclient.format != 32 || static_cast<Atom>(e.xclient.data.l[1]) != desktop.selection)
            return 0;
        ReadSettings();
        break;
    case DestroyNotify:
        if (desktop.owner == None || e.xdestroywindow.window != desktop.owner) return 0;
        ReadSettings();
        break;
    default:
        return 0;
    }
    Update();
    // FLTK may want these events too.
    return 0;
}

void Listen() {
    desktop.listening = true;
    // Interned with the toolkit's atoms (OpenDisplay): no round trip.
    const std::string name = "_XSETTINGS_S" + std::to_string(fl_screen);
    char* names[] = {const_cast<char*>(name.c_str()), const_cast<char*>("_XSETTINGS_SETTINGS"),
                     const_cast<char*>("MANAGER")};
    Atom atoms[3];
    XInternAtoms(fl_display, names, 3, False, atoms);
    desktop.selection = atoms[0];
    desktop.settings = atoms[1];
    desktop.manager = atoms[2];
    // The MANAGER message goes to the root window's structure listeners.
    // FLTK's own mask there is its properties' (fl_open_display), kept.
    XSelectInput(fl_display, Root(), PropertyChangeMask | StructureNotifyMask);
    Fl::add_system_handler(OnXEvent, nullptr);
    ReadSettings();
    desktop.resourceDensity = ResourceDensity(XResourceManagerString(fl_display));
    desktop.density = desktop.settingsDensity.value_or(desktop.resourceDensity);
}

} // namespace

int DesktopDensity() {
    OpenDisplay();
    if (!desktop.listening) Listen();
    return desktop.density;
}

void FollowDesktopDensity(void (*changed)(int dpi)) {
    desktop.changed = changed;
}
