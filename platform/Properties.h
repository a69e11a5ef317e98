// The properties a class accepts from a window description: one table per
// class, of names and what each sets, read by the loader. A class's table
// goes on to its base class's table for the names it does not have.
#pragma once

#include "FormDescription.h"
#include "Graphics.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

class TControl;

// Applies one property's value, or raises EDescriptionError naming its line.
using TPropertySetter = std::function<void(TControl& control, const TPropertyDesc& property)>;

struct TPropertyEntry {
    std::string name;
    TPropertySetter set;
};

class TPropertyTable {
public:
    TPropertyTable(const TPropertyTable* base, std::vector<TPropertyEntry> entries);
    // What sets the property of that name, or nullptr if the class has none.
    const TPropertySetter* Find(const std::string& name) const;

private:
    const TPropertyTable* base_;
    std::vector<TPropertyEntry> entries_;
};

// The value in the wanted form, or a description error naming the property.
int PropertyInt(const TPropertyDesc& property);
std::string PropertyText(const TPropertyDesc& property);
bool PropertyBool(const TPropertyDesc& property);
TColor PropertyColor(const TPropertyDesc& property);
// One of the identifiers CHOICES.
std::string PropertyIdent(const TPropertyDesc& property,
                          std::initializer_list<const char*> choices);
// The identifiers of a set, each one of CHOICES (WHAT names them).
std::vector<std::string> PropertySet(const TPropertyDesc& property, const char* what,
                                     std::initializer_list<const char*> choices);

template <class V> V PropertyValue(const TPropertyDesc& property) {
    if constexpr (std::is_same_v<V, bool>)
        return PropertyBool(property);
    else if constexpr (std::is_same_v<V, int>)
        return PropertyInt(property);
    else if constexpr (std::is_same_v<V, TColor>)
        return PropertyColor(property);
    else {
        static_assert(std::is_same_v<V, std::string>, "no description value of this type");
        return PropertyText(property);
    }
}

// Table entries of the class T: a member set straight from the value, a
// setter called with it, or a function that reads the value itself.
template <class T, class V> TPropertyEntry Member(const char* name, V T::*member) {
    return {name, [member](TControl& control, const TPropertyDesc& property) {
                static_cast<T&>(control).*member = PropertyValue<V>(property);
            }};
}
template <class T, class V> TPropertyEntry Setter(const char* name, void (T::*setter)(V)) {
    return {name, [setter](TControl& control, const TPropertyDesc& property) {
                (static_cast<T&>(control).*setter)(PropertyValue<std::decay_t<V>>(property));
            }};
}
template <class T>
TPropertyEntry Custom(const char* name, void (*apply)(T& control, const TPropertyDesc& property)) {
    return {name, [apply](TControl& control, const TPropertyDesc& property) {
                apply(static_cast<T&>(control), property);
            }};
}
// A property the layer does not carry out: False is accepted, True refused.
TPropertyEntry OnlyFalse(const char* name, const char* why);
