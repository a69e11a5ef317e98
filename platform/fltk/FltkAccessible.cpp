// The window's accessible tree: the application at its root, the main form
// as a frame, one object for each control, and the error box as an alert
// while it is open. ATK's utility functions are ours (the root, the toolkit
// name, the global event listeners the bridge asks for); the bridge puts
// the tree on the accessibility bus. This is the accessibility module's
// entry: the program loads it only when a bus is offered.
#include "Accessibility.h"
#include "FltkAccessibilityModule.h"
#include "FltkAccessibleNode.h"
#include "FltkGlibLoop.h"
#include "Forms.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <atk-bridge.h>

#include <map>
#include <memory>

namespace {

// The program's calls, as its entry was given them.
const TAccessibilityHost* host = nullptr;

// FLTK's queries of a widget's window are not const.
bool WidgetExtents(const Fl_Widget* shown, int& x, int& y, int& w, int& h, bool inWindow) {
    auto* widget = const_cast<Fl_Widget*>(shown);
    Fl_Window* top = widget ? widget->top_window() : nullptr;
    if (!top || !top->shown() || !widget->visible_r()) return false;
    const bool isTop = widget == top;
    x = isTop ? 0 : widget->x();
    y = isTop ? 0 : widget->y();
    if (!inWindow) {
        x += top->x();
        y += top->y();
    }
    w = widget->w();
    h = widget->h();
    return true;
}

// What ATK calls each role, and the interfaces its objects have.
struct TAtkKind {
    AtkRole role;
    unsigned interfaces;
};

TAtkKind AtkKindOf(TAccessibleRole role) {
    using N = TAccessibleNode;
    switch (role) {
    case TAccessibleRole::Frame:
        return {ATK_ROLE_FRAME, N::WithWindow};
    case TAccessibleRole::Panel:
        return {ATK_ROLE_PANEL, N::Plain};
    case TAccessibleRole::Label:
        return {ATK_ROLE_LABEL, N::WithText};
    case TAccessibleRole::Link:
        return {ATK_ROLE_LINK, N::WithText | N::WithAction};
    case TAccessibleRole::SpinButton:
        return {ATK_ROLE_SPIN_BUTTON, N::WithText | N::WithEditableText | N::WithValue};
    case TAccessibleRole::Entry:
        return {ATK_ROLE_ENTRY, N::WithText | N::WithEditableText};
    case TAccessibleRole::Meter:
        return {ATK_ROLE_LEVEL_BAR, N::WithValue};
    default:
        return {ATK_ROLE_UNKNOWN, N::Plain};
    }
}

class TAlertNode;
class TMenuWindowNode;

// Everything on the bus: one tree while the program is there.
struct TTree {
    TForm* form = nullptr;
    std::unique_ptr<TAccessibleNode> root;
    std::map<const TControl*, std::unique_ptr<TAccessibleNode>> controls;
    std::unique_ptr<TAlertNode> alert;
    std::unique_ptr<TMenuWindowNode> menu;
    TAccessibleNode* focused = nullptr;
    // The node whose value is being set: its text is told with its value.
    TAccessibleNode* settingValue = nullptr;
    double valueBefore = 0;
    // The form's window has the input focus; the frame is active while it
    // has and no error box is open (as the bus was last told).
    bool windowFocused = false;
    bool frameActive = false;
};
std::unique_ptr<TTree> tree;

TAccessibleNode* NodeOfControl(const TControl* control) {
    if (!tree) return nullptr;
    const auto it = tree->controls.find(control);
    return it == tree->controls.end() ? nullptr : it->second.get();
}

void MoveFocus(TAccessibleNode* to) {
    if (!tree || tree->focused == to) return;
    if (tree->focused)
        atk_object_notify_state_change(tree->focused->Atk(), ATK_STATE_FOCUSED, FALSE);
    tree->focused = to;
    if (to) atk_object_notify_state_change(to->Atk(), ATK_STATE_FOCUSED, TRUE);
}

// A control, as its peer tells it.
class TControlNode : public TAccessibleNode {
public:
    explicit TControlNode(TControl& control)
        : TControlNode(host->createPeer(control), AtkKindOf(host->role(control))) {}

    std::string Name() const override { return host->name(peer_->Control()); }
    std::string Description() const override { return peer_->Description(); }

    std::vector<TAccessibleNode*> Children() const override {
        std::vector<TAccessibleNode*> children;
        for (const TControl* c : host->children(peer_->Control()))
            if (TAccessibleNode* node = NodeOfControl(c)) children.push_back(node);
        return children;
    }

    void AddStates(AtkStateSet* states) const override {
        if (host->role(peer_->Control()) == TAccessibleRole::Frame && tree->frameActive &&
            Visible())
            atk_state_set_add_state(states, ATK_STATE_ACTIVE);
        const TAccessiblePeer::TStates own = peer_->States();
        const std::pair<bool, AtkStateType> flags[] = {
            {own.focusable, ATK_STATE_FOCUSABLE},
            {own.singleLine, ATK_STATE_SINGLE_LINE},
            {own.selectableText, ATK_STATE_SELECTABLE_TEXT},
            {own.editable, ATK_STATE_EDITABLE},
            {own.readOnly, ATK_STATE_READ_ONLY},
            {own.focusable && tree->focused == this, ATK_STATE_FOCUSED},
        };
        for (const auto& [has, state] : flags)
            if (has) atk_state_set_add_state(states, state);
    }

    std::string Text() const override { return peer_->Text(); }
    int Caret() const override { return peer_->Caret(); }
    void Selection(int& start, int& end) const override {
        const TAccessiblePeer::TRange range = peer_->Selection();
        start = range.start;
        end = range.end;
    }

    bool CharacterExtents(int byte, int& x, int& y, int& w, int& h, bool inWindow) const override {
        const TRect box = peer_->CharacterBox(byte);
        int cx = 0, cy = 0, cw = 0, ch = 0;
        if (box.width <= 0 || box.height <= 0 || !Extents(cx, cy, cw, ch, inWindow)) return false;
        x = cx + box.left;
        y = cy + box.top;
        w = box.width;
        h = box.height;
        return true;
    }

    int OffsetAtPoint(int x, int y, bool inWindow) const override {
        int cx = 0, cy = 0, cw = 0, ch = 0;
        if (!Extents(cx, cy, cw, ch, inWindow)) return -1;
        return peer_->OffsetAt(x - cx, y - cy);
    }

    // Edits wait for FLTK's loop, as actions do: a change may open the
    // error box.
    bool ReplaceText(int start, int end, const std::string& text) override {
        if (!peer_->Editable()) return false;
        Later([start, end, text](TAccessiblePeer& peer) { peer.ReplaceText(start, end, text); });
        return true;
    }
    void CopyText(int start, int end) override {
        Later([start, end](TAccessiblePeer& peer) { peer.CopyText(start, end); });
    }
    void CutText(int start, int end) override {
        if (peer_->Editable())
            Later([start, end](TAccessiblePeer& peer) { peer.CutText(start, end); });
    }
    void PasteText(int position) override {
        if (peer_->Editable())
            Later([position](TAccessiblePeer& peer) { peer.PasteText(position); });
    }

    double CurrentValue() const override { return ValueOr(&TAccessiblePeer::TValue::current); }
    double MinimumValue() const override { return ValueOr(&TAccessiblePeer::TValue::minimum); }
    double MaximumValue() const override { return ValueOr(&TAccessiblePeer::TValue::maximum); }

    std::string ActionDescription() const override { return "Opens " + Description(); }

    void DoAction() override {
        if (!peer_->HasAction()) return;
        const TControl* control = &peer_->Control();
        TAccessiblePeer* peer = peer_.get();
        RunSoon([control, peer] {
            if (NodeOfControl(control)) peer->DoAction();
        });
    }

    bool Extents(int& x, int& y, int& w, int& h, bool inWindow) const override {
        return WidgetExtents(host->widget(peer_->Control()), x, y, w, h, inWindow);
    }

    bool GrabFocus() override {
        if (!peer_->States().focusable) return false;
        const TControl* control = &peer_->Control();
        TAccessiblePeer* peer = peer_.get();
        RunSoon([control, peer] {
            if (NodeOfControl(control) && !tree->alert) peer->GrabFocus();
        });
        return true;
    }

private:
    // Runs WORK on the peer from FLTK's loop, if the control is still there
    // then and no error box is open.
    void Later(std::function<void(TAccessiblePeer&)> work) const {
        const TControl* control = &peer_->Control();
        TAccessiblePeer* peer = peer_.get();
        RunSoon([control, peer, work = std::move(work)] {
            if (NodeOfControl(control) && !tree->alert) work(*peer);
        });
    }

    TControlNode(std::unique_ptr<TAccessiblePeer> peer, TAtkKind kind)
        : TAccessibleNode(kind.role, kind.interfaces), peer_(std::move(peer)) {}

    double ValueOr(double TAccessiblePeer::TValue::*part) const {
        const std::optional<TAccessiblePeer::TValue> value = peer_->Value();
        return value ? (*value).*part : 0;
    }

    bool Visible() const {
        const Fl_Widget* widget = host->widget(peer_->Control());
        return widget && widget->visible_r();
    }

    std::unique_ptr<TAccessiblePeer> peer_;
};

// The application: the root, holding the main form and the open error box.
class TRootNode : public TAccessibleNode {
public:
    TRootNode() : TAccessibleNode(ATK_ROLE_APPLICATION, Plain) {}
    std::string Name() const override { return host->applicationTitle(); }
    std::vector<TAccessibleNode*> Children() const override;
    bool Extents(int&, int&, int&, int&, bool) const override { return false; }
};

class TAlertPartNode : public TAccessibleNode {
public:
    TAlertPartNode(AtkRole role, unsigned interfaces, const Fl_Widget& widget, std::string name)
        : TAccessibleNode(role, interfaces), widget_(widget), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    bool Extents(int& x, int& y, int& w, int& h, bool inWindow) const override {
        return WidgetExtents(&widget_, x, y, w, h, inWindow);
    }

protected:
    const Fl_Widget& widget_;
    std::string name_;
};

// The box's button: focused while the box is open; its action presses it.
class TAlertButtonNode : public TAlertPartNode {
public:
    explicit TAlertButtonNode(Fl_Button& button)
        : TAlertPartNode(ATK_ROLE_PUSH_BUTTON, WithText | WithAction, button, button.label()),
          button_(button) {}
    void AddStates(AtkStateSet* states) const override {
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (tree->focused == this) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    std::string ActionDescription() const override { return "Closes the message"; }
    void DoAction() override;
    const Fl_Button* ButtonWidget() const { return &button_; }

private:
    Fl_Button& button_;
};

class TAlertNode : public TAlertPartNode {
public:
    TAlertNode(Fl_Window& box, const std::string& caption, const std::string& text, Fl_Button& ok)
        : TAlertPartNode(ATK_ROLE_ALERT, WithWindow, box, caption),
          message_(ATK_ROLE_LABEL, WithText, box, text), ok_(ok) {
        message_.SetParent(this);
        ok_.SetParent(this);
    }
    // The message is its label's: a screen reader that reads the box's
    // labels and its description says it twice.
    std::vector<TAccessibleNode*> Children() const override {
        return {const_cast<TAlertPartNode*>(&message_), const_cast<TAlertButtonNode*>(&ok_)};
    }
    void AddStates(AtkStateSet* states) const override {
        atk_state_set_add_state(states, ATK_STATE_ACTIVE);
        atk_state_set_add_state(states, ATK_STATE_MODAL);
    }
    TAlertButtonNode& Button() { return ok_; }

private:
    TAlertPartNode message_;
    TAlertButtonNode ok_;
};

// The open popup menu: a window holding a menu of its entries. An entry
// that cannot be picked is neither enabled nor sensitive; the highlighted
// one has the focus.
class TMenuItemNode : public TAlertPartNode {
public:
    TMenuItemNode(const TMenuChoice& choice, const Fl_Widget& window)
        : TAlertPartNode(ATK_ROLE_MENU_ITEM, WithText, window, choice.caption),
          enabled_(choice.enabled) {}
    void AddStates(AtkStateSet* states) const override {
        if (!enabled_) {
            atk_state_set_remove_state(states, ATK_STATE_ENABLED);
            atk_state_set_remove_state(states, ATK_STATE_SENSITIVE);
            return;
        }
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (tree->focused == this) {
            atk_state_set_add_state(states, ATK_STATE_FOCUSED);
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
        }
    }

private:
    bool enabled_;
};

class TMenuListNode : public TAlertPartNode {
public:
    TMenuListNode(const Fl_Widget& window, const std::vector<TMenuChoice>& entries)
        : TAlertPartNode(ATK_ROLE_MENU, Plain, window, "") {
        for (const TMenuChoice& entry : entries) {
            items_.push_back(std::make_unique<TMenuItemNode>(entry, window));
            items_.back()->SetParent(this);
        }
    }
    std::vector<TAccessibleNode*> Children() const override {
        std::vector<TAccessibleNode*> children;
        for (const auto& item : items_)
            children.push_back(item.get());
        return children;
    }
    void AddStates(AtkStateSet* states) const override {
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (tree->focused == this) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    TAccessibleNode* Item(int index) const {
        return index >= 0 && index < static_cast<int>(items_.size())
                   ? items_[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }

private:
    std::vector<std::unique_ptr<TMenuItemNode>> items_;
};

class TMenuWindowNode : public TAlertPartNode {
public:
    TMenuWindowNode(const Fl_Widget& window, const std::vector<TMenuChoice>& entries)
        : TAlertPartNode(ATK_ROLE_WINDOW, WithWindow, window, ""), menu_(window, entries) {
        menu_.SetParent(this);
    }
    std::vector<TAccessibleNode*> Children() const override {
        return {const_cast<TMenuListNode*>(&menu_)};
    }
    void AddStates(AtkStateSet* states) const override {
        atk_state_set_add_state(states, ATK_STATE_ACTIVE);
    }
    TMenuListNode& Menu() { return menu_; }

private:
    TMenuListNode menu_;
};

std::vector<TAccessibleNode*> TRootNode::Children() const {
    std::vector<TAccessibleNode*> children;
    if (TAccessibleNode* form = NodeOfControl(tree->form)) children.push_back(form);
    if (tree->alert) children.push_back(tree->alert.get());
    if (tree->menu) children.push_back(tree->menu.get());
    return children;
}

void TAlertButtonNode::DoAction() {
    Fl_Button* button = &button_;
    RunSoon([button] {
        if (tree && tree->alert && tree->alert->Button().ButtonWidget() == button)
            button->do_callback();
    });
}

// Every control under CONTROL gets its node; fields point to their labels.
void AddNodes(TControl& control, TAccessibleNode* parent) {
    auto node = std::make_unique<TControlNode>(control);
    TAccessibleNode* raw = node.get();
    tree->controls[&control] = std::move(node);
    raw->SetParent(parent);
    for (TControl* child : host->children(control))
        AddNodes(*child, raw);
}

// A field named by its label alone points to it. One whose name adds its
// place in a row ("Ip address: 2 of 4") does not: a screen reader says the
// label it points to and then the name, which would say the label twice.
void AddLabelRelations() {
    for (const auto& [control, node] : tree->controls)
        if (const TControl* label = host->describingLabel(*control);
            label && host->name(*control) == host->name(*label)) {
            AtkObject* field = node->Atk();
            AtkObject* text = NodeOfControl(label)->Atk();
            atk_object_add_relationship(field, ATK_RELATION_LABELLED_BY, text);
            atk_object_add_relationship(text, ATK_RELATION_LABEL_FOR, field);
        }
}

// ATK's utility functions.

AtkObject* GetRoot() {
    return tree ? tree->root->Atk() : nullptr;
}
const gchar* GetToolkitName() {
    return "FLTK";
}
const gchar* GetToolkitVersion() {
    static const std::string version = std::to_string(Fl::api_version());
    return version.c_str();
}

std::map<guint, guint> listenerSignals; // listener id -> signal id

// EVENT is "Toolkit:Type:signal" or "Toolkit:Type:signal:detail": an
// emission hook on that signal. The older form "window:create" is refused,
// so that the bridge listens to AtkWindow's signals.
guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* event) {
    gchar** parts = g_strsplit(event, ":", 4);
    guint id = 0;
    const guint n = g_strv_length(parts);
    if (n >= 3) {
        const GType type = g_type_from_name(parts[1]);
        if (type) {
            // Interface signals exist once the interface is initialised.
            gpointer iface =
                G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : nullptr;
            const guint signal = g_signal_lookup(parts[2], type);
            GQuark detail = n > 3 ? g_quark_from_string(parts[3]) : 0;
            if (signal) {
                id = static_cast<guint>(
                    g_signal_add_emission_hook(signal, detail, listener, nullptr, nullptr));
                listenerSignals[id] = signal;
            }
            if (iface) g_type_default_interface_unref(iface);
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveGlobalEventListener(guint id) {
    const auto it = listenerSignals.find(id);
    if (it == listenerSignals.end()) return;
    g_signal_remove_emission_hook(it->second, id);
    listenerSignals.erase(it);
}

// ATK's key event listeners (the bridge's, which asks the screen reader
// whether it takes the key), told each of the window's key presses and
// releases before the window acts on it.
struct TKeyListener {
    AtkKeySnoopFunc listener;
    gpointer data;
};
std::map<guint, TKeyListener> keyListeners;
guint lastKeyListener = 0;

guint AddKeyEventListener(AtkKeySnoopFunc listener, gpointer data) {
    keyListeners[++lastKeyListener] = {listener, data};
    return lastKeyListener;
}

void RemoveKeyEventListener(guint id) {
    keyListeners.erase(id);
}

// True if a listener takes the key: the window then does not see it.
bool TellKey(XKeyEvent& key) {
    if (keyListeners.empty()) return false;
    char text[16] = {};
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&key, text, sizeof text - 1, &keysym, nullptr);
    // A key that types a character is told by it; others by their name.
    const bool printable = length == 1 && static_cast<unsigned char>(text[0]) >= 0x20 &&
                           static_cast<unsigned char>(text[0]) != 0x7f;
    const char* name = XKeysymToString(keysym);
    std::string string = printable ? std::string(text, 1) : std::string(name ? name : "");
    AtkKeyEventStruct event{};
    event.type = key.type == KeyPress ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key.state;
    event.keyval = static_cast<guint>(keysym);
    event.length = static_cast<gint>(string.size());
    event.string = string.data();
    event.keycode = static_cast<guint16>(key.keycode);
    event.timestamp = static_cast<guint32>(key.time);
    // A listener may go while it is told (the bridge's, when it leaves).
    std::vector<TKeyListener> listeners;
    for (const auto& [id, listener] : keyListeners)
        listeners.push_back(listener);
    bool taken = false;
    for (const TKeyListener& l : listeners)
        if (l.listener(&event, l.data)) taken = true;
    return taken;
}

Window FormWindow() {
    const Fl_Widget* widget = tree ? host->widget(*tree->form) : nullptr;
    Fl_Window* window = widget ? const_cast<Fl_Widget*>(widget)->as_window() : nullptr;
    return window && window->shown() ? fl_xid(window) : 0;
}

// The frame is active while its window has the input focus and no error
// box is open over it; the bus is told each change.
void UpdateFrameActive() {
    const bool active = tree->windowFocused && !tree->alert && !tree->menu;
    if (active == tree->frameActive) return;
    tree->frameActive = active;
    TAccessibleNode* frame = NodeOfControl(tree->form);
    if (!frame) return;
    atk_object_notify_state_change(frame->Atk(), ATK_STATE_ACTIVE, active);
    g_signal_emit_by_name(frame->Atk(), active ? "activate" : "deactivate");
    // As the window gets the focus back, so does its focused field.
    if (active && tree->focused)
        atk_object_notify_state_change(tree->focused->Atk(), ATK_STATE_FOCUSED, TRUE);
}

void TellActivation(void*) {
    if (tree) UpdateFrameActive();
}

// The X events of the program's windows, before FLTK handles them: the
// form's window getting and losing the input focus (grabs, which move no
// focus, aside), and every key.
int OnXEvent(void* event, void*) {
    if (!tree) return 0;
    auto* x = static_cast<XEvent*>(event);
    switch (x->type) {
    case FocusIn:
    case FocusOut: {
        const XFocusChangeEvent& focus = x->xfocus;
        if (focus.window != FormWindow() || focus.detail == NotifyPointer ||
            focus.detail == NotifyInferior ||
            (focus.mode != NotifyNormal && focus.mode != NotifyWhileGrabbed))
            return 0;
        tree->windowFocused = x->type == FocusIn;
        UpdateFrameActive();
        return 0;
    }
    case KeyPress:
    case KeyRelease:
        return fl_find(x->xkey.window) && TellKey(x->xkey) ? 1 : 0;
    default:
        return 0;
    }
}

void InstallUtility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = GetRoot;
    util->get_toolkit_name = GetToolkitName;
    util->get_toolkit_version = GetToolkitVersion;
    util->add_global_event_listener = AddGlobalEventListener;
    util->remove_global_event_listener = RemoveGlobalEventListener;
    util->add_key_event_listener = AddKeyEventListener;
    util->remove_key_event_listener = RemoveKeyEventListener;
}

// While the bridge looks for the bus: a desktop without one is no error.
void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The module's face to the program.
class TAtkAccessibility final : public TAccessibilityModule {
public:
    bool Start(TForm& mainForm) override;
    void Stop() override;
    void FocusMoved(TWinControl& control) override;
    void EditChanged(TControl& edit) override;
    void ValueSetting(TControl& control) override;
    void ValueSet(TControl& control) override;
    void AlertShown(Fl_Window& box, const std::string& caption, const std::string& text,
                    Fl_Button& ok) override;
    void AlertClosed() override;
    void MenuShown(Fl_Window& window, const std::vector<TMenuChoice>& entries,
                   const TControl& owner, int highlighted) override;
    void MenuHighlighted(int index) override;
    void MenuClosed() override;
};

bool TAtkAccessibility::Start(TForm& mainForm) {
    if (tree) return true;
    tree = std::make_unique<TTree>();
    tree->form = &mainForm;
    tree->root = std::make_unique<TRootNode>();
    AddNodes(mainForm, tree->root.get());
    AddLabelRelations();
    if (TControl* active = host->focusedControl(mainForm)) tree->focused = NodeOfControl(active);
    InstallUtility();
    const GLogFunc previous = g_log_set_default_handler(Quiet, nullptr);
    const int failed = atk_bridge_adaptor_init(nullptr, nullptr);
    g_log_set_default_handler(previous, nullptr);
    if (failed) {
        tree.reset();
        return false;
    }
    ServeGlibMainContext();
    Fl::add_system_handler(OnXEvent, nullptr);
    // The window may have the focus already: the bus hears so at once.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    tree->windowFocused = focus != 0 && focus == FormWindow();
    // The bridge registers the program with the bus's registry without
    // waiting for its answer, and what it sends before the answer does not
    // reach the screen reader: the activation is sent a moment later.
    Fl::add_timeout(0.3, TellActivation);
    return true;
}

void TAtkAccessibility::Stop() {
    if (!tree) return;
    Fl::remove_system_handler(OnXEvent);
    Fl::remove_timeout(TellActivation);
    DropPendingWork();
    atk_bridge_adaptor_cleanup();
    StopServingGlibMainContext();
    tree->focused = nullptr;
    tree->alert.reset();
    tree->menu.reset();
    tree->controls.clear();
    tree.reset();
}

void TAtkAccessibility::FocusMoved(TWinControl& control) {
    if (!tree || tree->alert) return;
    // The focus first: a screen reader takes the text events of the
    // focused field as its own, and those of another as a move there.
    TAccessibleNode* node = NodeOfControl(&control);
    MoveFocus(node);
    if (node) node->ReportTextChanges();
}

void TAtkAccessibility::EditChanged(TControl& edit) {
    if (TAccessibleNode* node = NodeOfControl(&edit); node && node != tree->settingValue)
        node->ReportTextChanges(node == tree->focused);
}

void TAtkAccessibility::ValueSetting(TControl& control) {
    if (TAccessibleNode* node = NodeOfControl(&control)) {
        tree->settingValue = node;
        tree->valueBefore = node->CurrentValue();
    }
}

void TAtkAccessibility::ValueSet(TControl& control) {
    TAccessibleNode* node = NodeOfControl(&control);
    if (!node || node != tree->settingValue) return;
    tree->settingValue = nullptr;
    node->ReportValue(tree->valueBefore, node == tree->focused);
}

void TAtkAccessibility::AlertShown(Fl_Window& box, const std::string& caption,
                                   const std::string& text, Fl_Button& ok) {
    if (!tree) return;
    tree->alert = std::make_unique<TAlertNode>(box, caption, text, ok);
    TAlertNode& alert = *tree->alert;
    alert.SetParent(tree->root.get());
    UpdateFrameActive();
    g_signal_emit_by_name(tree->root->Atk(), "children-changed::add", 1u, alert.Atk());
    g_signal_emit_by_name(alert.Atk(), "create");
    g_signal_emit_by_name(alert.Atk(), "activate");
    MoveFocus(&alert.Button());
}

void TAtkAccessibility::AlertClosed() {
    if (!tree || !tree->alert) return;
    TAlertNode* alert = tree->alert.get();
    MoveFocus(nullptr);
    g_signal_emit_by_name(alert->Atk(), "deactivate");
    g_signal_emit_by_name(alert->Atk(), "destroy");
    g_signal_emit_by_name(tree->root->Atk(), "children-changed::remove", 1u, alert->Atk());
    tree->alert.reset();
    // The frame is active again once its window has the focus back.
    UpdateFrameActive();
    // The focus goes back where it was.
    if (TControl* active = host->focusedControl(*tree->form)) MoveFocus(NodeOfControl(active));
}

void TAtkAccessibility::MenuShown(Fl_Window& window, const std::vector<TMenuChoice>& entries,
                                  const TControl&, int highlighted) {
    if (!tree) return;
    tree->menu = std::make_unique<TMenuWindowNode>(window, entries);
    TMenuWindowNode& menu = *tree->menu;
    menu.SetParent(tree->root.get());
    UpdateFrameActive();
    g_signal_emit_by_name(tree->root->Atk(), "children-changed::add", 2u, menu.Atk());
    g_signal_emit_by_name(menu.Atk(), "create");
    g_signal_emit_by_name(menu.Atk(), "activate");
    TAccessibleNode* lit = menu.Menu().Item(highlighted);
    MoveFocus(lit ? lit : &menu.Menu());
}

void TAtkAccessibility::MenuHighlighted(int index) {
    if (!tree || !tree->menu) return;
    if (TAccessibleNode* item = tree->menu->Menu().Item(index)) {
        MoveFocus(item);
        atk_object_notify_state_change(item->Atk(), ATK_STATE_SELECTED, TRUE);
    }
}

void TAtkAccessibility::MenuClosed() {
    if (!tree || !tree->menu) return;
    TMenuWindowNode* menu = tree->menu.get();
    MoveFocus(nullptr);
    g_signal_emit_by_name(menu->Atk(), "deactivate");
    g_signal_emit_by_name(menu->Atk(), "destroy");
    g_signal_emit_by_name(tree->root->Atk(), "children-changed::remove", 2u, menu->Atk());
    tree->menu.reset();
    UpdateFrameActive();
    if (TControl* active = host->focusedControl(*tree->form)) MoveFocus(NodeOfControl(active));
}

} // namespace

extern "C" __attribute__((visibility("default"))) TAccessibilityModule*
NimbrelAccessibilityEntry(unsigned version, const TAccessibilityHost* program) {
    if (version != kAccessibilityInterfaceVersion || !program) return nullptr;
    host = program;
    static TAtkAccessibility module;
    return &module;
}
