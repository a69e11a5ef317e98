/*
 * Implements the descriptors through which a control class is found by name and its properties and
 * events are looked up. Each descriptor points to its base's, and lookups walk that chain from the
 * class itself upwards. Registration adds a descriptor to one list for the whole program, which
 * FindControlClass searches.
 */
#include "ControlClass.h"

#include <algorithm>

namespace {

// Constructed on first use: registrations run during static initialisation,
// in no particular order.
std::vector<const TControlClass*>& Registry() {
    static std::vector<const TControlClass*> classes;
    return classes;
}

} // namespace

TControlClass::TControlClass(const char* name, const TControlClass* base, TControlFactory make,
                             std::vector<TPropertyEntry> properties,
                             std::vector<TEventEntry> events, std::optional<TControlKind> kind)
    : name_(name), base_(base), make_(make), properties_(std::move(properties)),
      events_(std::move(events)), kind_(kind) {}

// A class's own entries are searched before its base's, so an entry of the same name in a derived
// class hides the inherited one.
const TPropertyEntry* TControlClass::FindProperty(const std::string& name) const {
    for (const TControlClass* c = this; c; c = c->base_)
        for (const TPropertyEntry& entry : c->properties_)
            if (name == entry.name) return &entry;
    return nullptr;
}

const TEventEntry* TControlClass::FindEvent(const std::string& name) const {
    for (const TControlClass* c = this; c; c = c->base_)
        for (const TEventEntry& entry : c->events_)
            if (name == entry.name) return &entry;
    return nullptr;
}

std::vector<const TPropertyEntry*> TControlClass::Lengths() const {
    // The order is fixed for a class, which lets TControl match these entries to its given_ values
    // by index.
    std::vector<const TPropertyEntry*> lengths = base_ ? base_->Lengths() : decltype(lengths){};
    for (const TPropertyEntry& entry : properties_)
        if (entry.length) lengths.push_back(&entry);
    return lengths;
}

bool TControlClass::InheritsFrom(const TControlClass& cls) const {
    for (const TControlClass* c = this; c; c = c->base_)
        if (c == &cls) return true;
    return false;
}

// The nearest kind along the chain counts as a whole; its fields are not merged with a base's.
const TControlKind& TControlClass::Kind() const {
    static const TControlKind other;
    for (const TControlClass* c = this; c; c = c->base_)
        if (c->kind_) return *c->kind_;
    return other;
}

const TControlClass* FindControlClass(const std::string& name) {
    const auto& classes = Registry();
    const auto it = std::find_if(classes.begin(), classes.end(),
                                 [&](const TControlClass* c) { return name == c->Name(); });
    return it == classes.end() ? nullptr : *it;
}

TControlClassRegistration::TControlClassRegistration(const TControlClass& cls) {
    // Keeps the address, not a copy, so the descriptor must outlive every search. Of two with the
    // same name, the first registered is found.
    Registry().push_back(&cls);
}
