// A control class's descriptor: its name, its base class, how the loader
// makes one, and the properties and events a window description may give
// it, each entry saying what it sets. One descriptor per class, beside the
// class; a class that the loader may make registers it with
// REGISTER_CONTROL_CLASS in its source file.
#pragma once

#include "Accessibility.h"
#include "Classes.h"
#include "Properties.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class TComponent;
class TControl;

// Makes a control of the class, owned by OWNER.
using TControlFactory = TControl* (*)(TComponent* owner);

// Binds a handler to an event of the control: false when the handler's
// signature does not fit the event.
using TEventBinder = bool (*)(TControl& control, const TEventHandler& handler);

struct TEventEntry {
    const char* name;
    TEventBinder bind;
};

// What a kind is, for whatever reads it from outside its class: the role
// a screen reader is told, and what a layout needs to know of its parts.
struct TControlKind {
    TAccessibleRole role = TAccessibleRole::Other;
    // It takes the size of its text while AutoSize is on (as it is unless
    // the description says otherwise) and WordWrap off.
    bool sizedByText = false;
    // The width, at 96 pixels per inch, of the pair of up and down buttons
    // at its right edge; 0 for a kind without them.
    int buttonsWidth = 0;
};

class TControlClass {
public:
    // A class that gives no KIND is of its base class's kind.
    TControlClass(const char* name, const TControlClass* base, TControlFactory make,
                  std::vector<TPropertyEntry> properties, std::vector<TEventEntry> events = {},
                  std::optional<TControlKind> kind = std::nullopt);
    TControlClass(const TControlClass&) = delete;
    TControlClass& operator=(const TControlClass&) = delete;

    const char* Name() const { return name_; }
    const TControlClass* Base() const { return base_; }
    // How the loader makes one; nullptr for a class it does not make.
    TControlFactory Factory() const { return make_; }
    // The entry of that name, of the class or of a base class; nullptr if
    // none has it.
    const TPropertyEntry* FindProperty(const std::string& name) const;
    const TEventEntry* FindEvent(const std::string& name) const;
    // Every entry that is a length, the base class's first.
    std::vector<const TPropertyEntry*> Lengths() const;
    // Whether the class is CLS or derives from it.
    bool InheritsFrom(const TControlClass& cls) const;
    const TControlKind& Kind() const;

private:
    const char* name_;
    const TControlClass* base_;
    TControlFactory make_;
    std::vector<TPropertyEntry> properties_;
    std::vector<TEventEntry> events_;
    std::optional<TControlKind> kind_;
};

// The registered class of that name, or nullptr.
const TControlClass* FindControlClass(const std::string& name);

struct TControlClassRegistration {
    explicit TControlClassRegistration(const TControlClass& cls);
};

template <class T> TControl* MakeControl(TComponent* owner) {
    return new T(owner);
}

// An event handler slot of the class T, given as the template argument:
// Event<&TEdit::OnChange>("OnChange").
template <auto slot> bool BindSlot(TControl& control, const TEventHandler& handler) {
    using M = TMemberOf<decltype(slot)>;
    using Slot = typename M::Value;
    if (!std::holds_alternative<Slot>(handler)) return false;
    static_cast<typename M::Class&>(control).*slot = std::get<Slot>(handler);
    return true;
}
template <auto slot> TEventEntry Event(const char* name) {
    return {name, BindSlot<slot>};
}

// In a control class's body: the class's descriptor (Class(), defined
// beside the class) and the virtuals that report it.
#define CONTROL_CLASS(T)                                                                           \
public:                                                                                            \
    using TSelf = T;                                                                               \
    static const TControlClass& Class();                                                           \
    const TControlClass& Descriptor() const override {                                             \
        return Class();                                                                            \
    }

// In the class's source file: lets the loader make the class by its name.
// The class must declare its own descriptor (CONTROL_CLASS).
#define REGISTER_CONTROL_CLASS(T)                                                                  \
    static_assert(std::is_same_v<T::TSelf, T>, #T " lacks CONTROL_CLASS(" #T ")");                 \
    static const TControlClassRegistration registered##T(T::Class())
