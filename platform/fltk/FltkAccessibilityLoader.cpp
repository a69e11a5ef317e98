// When and from where the accessibility module is loaded: only while the
// desktop has assistive technology on (its accessibility bus says so, or
// names itself in the environment), only after the window's first frame,
// and only from where the running program is (beside it in the build tree,
// or in its library folder once installed). Otherwise nothing of ATK or
// GLib is loaded: the program asks the session bus through libdbus-1 alone
// (FltkBusStatus.cpp), and follows the setting, joining the accessibility
// bus when it goes on and leaving it when it goes off. Without the module
// the program says so in one line and runs as without a bus.
#include "FltkAccessibilityModule.h"
#include "FltkAccessible.h"
#include "FltkBusStatus.h"
#include "FltkNative.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The module while the window is on the bus.
TAccessibilityModule* onBus = nullptr;
// The main form until its window has drawn its first frame.
TForm* awaitingFrame = nullptr;

// The error box that is open, if one is: told to the tree when it starts
// while the box is open.
const TAccessibleAlert* openAlert = nullptr;
// Likewise the popup menu.
const TAccessibleMenu* openMenu = nullptr;

// The main form, once its first frame is drawn.
TForm* shownForm = nullptr;

// Without a session bus to ask: whether the accessibility bus's address
// is on the root window.
bool AccessibilityBusOnRootWindow() {
    const Atom atom = XInternAtom(fl_display, "AT_SPI_BUS", True);
    if (atom == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), atom, 0, 0, False,
                           AnyPropertyType, &type, &format, &items, &left, &data);
    if (data) XFree(data);
    return status == Success && type != None;
}

// The folder of the running program's file, symbolic links resolved.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string file(path, static_cast<std::size_t>(n));
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool IsFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TAccessibilityModule* Unavailable(const char* why) {
    std::fprintf(stderr, "nimbrel: screen readers cannot read the window: %s\n", why);
    return nullptr;
}

// The calls the module makes, over the layer.
std::vector<TControl*> ChildrenOf(const TControl& control) {
    const TWinControl* container = control.AsWinControl();
    return container ? container->Controls() : std::vector<TControl*>{};
}

const TAccessibilityHost host{
    [] { return Application->Title; },
    [](const TControl& c) { return c.AccessibleRole(); },
    [](const TControl& c) { return c.AccessibleName(); },
    [](TControl& c) { return c.CreateAccessiblePeer(); },
    ChildrenOf,
    [](const TForm& form) -> TControl* { return form.ActiveControl(); },
    DescribingLabel,
    FltkWidget,
};

TAccessibilityModule* LoadModule() {
    const std::string folder = ProgramFolder();
    if (folder.empty()) return Unavailable("the program's folder is unknown");
    for (const std::string& path :
         {folder + "/" NIMBREL_ACCESSIBILITY_MODULE,
          folder + "/" NIMBREL_INSTALLED_MODULE_FOLDER "/" NIMBREL_ACCESSIBILITY_MODULE}) {
        if (!IsFile(path)) continue;
        // Every symbol now, so that a module that does not fit this
        // program fails here and not in the middle of a call. It stays
        // loaded: GLib's types cannot be unloaded.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) return Unavailable(dlerror());
        using Entry = TAccessibilityModule* (*)(unsigned, const TAccessibilityHost*);
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, NIMBREL_ACCESSIBILITY_ENTRY_NAME));
        // One of another version of the interface refuses the program, and
        // one without the entry is none of ours.
        TAccessibilityModule* module =
            entry ? entry(kAccessibilityInterfaceVersion, &host) : nullptr;
        if (!module) {
            dlclose(handle);
            return Unavailable((path + " is from another build of the program").c_str());
        }
        return module;
    }
    return Unavailable(NIMBREL_ACCESSIBILITY_MODULE " is not installed");
}

void StartAccessibility(TForm& mainForm) {
    if (onBus) return;
    static TAccessibilityModule* const module = LoadModule();
    if (!module || !module->Start(mainForm)) return;
    onBus = module;
    AccessibilityListener = onBus;
    if (openAlert) openAlert->Announce();
    if (openMenu) openMenu->Announce();
}

void LeaveBus() {
    if (!onBus) return;
    AccessibilityListener = nullptr;
    std::exchange(onBus, nullptr)->Stop();
}

// The desktop's assistive technology went on or off.
void StatusChanged(bool enabled) {
    if (!shownForm) return;
    if (enabled) {
        // The server has drawn the frame before the start takes its time.
        XSync(fl_display, False);
        StartAccessibility(*shownForm);
    } else {
        LeaveBus();
    }
}

// Once FLTK's loop is idle after the first frame. FLTK 1.3 heeds an idle
// callback that is added while it draws, and goes on to it before it waits;
// a timeout added then would wait for the next event.
void StartWhenIdle(void* form) {
    Fl::remove_idle(StartWhenIdle, form);
    shownForm = static_cast<TForm*>(form);
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off && std::strcmp(off, "1") == 0) return;
    // A bus named in the environment is there to be joined.
    if (std::getenv("AT_SPI_BUS_ADDRESS")) return StatusChanged(true);
    if (WatchAccessibilityStatus(StatusChanged)) return;
    if (AccessibilityBusOnRootWindow()) StatusChanged(true);
}

} // namespace

void StartAccessibilityAfterFirstFrame(TForm& mainForm) {
    if (onBus || awaitingFrame) return;
    awaitingFrame = &mainForm;
    // A window that has drawn already draws once more (one that was just
    // shown has everything left to draw anyway).
    if (Fl_Widget* window = FltkWidget(mainForm)) window->redraw();
}

void FormWindowDrawn(const TForm& form) {
    if (&form != awaitingFrame) return;
    Fl::add_idle(StartWhenIdle, std::exchange(awaitingFrame, nullptr));
}

void StopAccessibility() {
    if (awaitingFrame) Fl::remove_idle(StartWhenIdle, std::exchange(awaitingFrame, nullptr));
    StopWatchingAccessibilityStatus();
    LeaveBus();
    shownForm = nullptr;
}

TAccessibleAlert::TAccessibleAlert(Fl_Window& box, const std::string& caption,
                                   const std::string& text, Fl_Button& ok)
    : box_(box), caption_(caption), text_(text), ok_(ok), outer_(openAlert) {
    openAlert = this;
    if (onBus) Announce();
}

TAccessibleAlert::~TAccessibleAlert() {
    openAlert = outer_;
    if (onBus) onBus->AlertClosed();
}

void TAccessibleAlert::Announce() const {
    onBus->AlertShown(box_, caption_, text_, ok_);
}

TAccessibleMenu::TAccessibleMenu(Fl_Window& window, const std::vector<TMenuChoice>& choices,
                                 const TControl& owner)
    : window_(window), choices_(choices), owner_(owner) {
    openMenu = this;
    if (onBus) Announce();
}

TAccessibleMenu::~TAccessibleMenu() {
    openMenu = nullptr;
    if (onBus) onBus->MenuClosed();
}

void TAccessibleMenu::Highlighted(int index) {
    highlighted_ = index;
    if (onBus) onBus->MenuHighlighted(index);
}

void TAccessibleMenu::Announce() const {
    onBus->MenuShown(window_, choices_, owner_, highlighted_);
}
