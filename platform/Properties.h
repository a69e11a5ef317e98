// The properties a class accepts from a window description: entries of
// names and what each sets, in the class's descriptor (ControlClass.h),
// read by the loader.
#pragma once

#include "FormDescription.h"
#include "Graphics.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

class TControl;

// Applies one property's value, or raises EDescriptionError naming its line.
using TPropertySetter = void (*)(TControl& control, const TPropertyDesc& property);
// Where a length property keeps its value, for the density to scale it.
using TLengthField = int* (*)(TControl& control);

struct TPropertyEntry {
    const char* name;
    TPropertySetter set;
    // Set for a length (a position, a size, a font height): given at 96
    // pixels per inch, it follows the screen's density.
    TLengthField length = nullptr;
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
// setter called with it, or a function that reads the value itself (a
// function or a lambda without captures), each given as the template's
// argument: Member<&TLabel::Caption>("Caption").
template <class M> struct TMemberOf;
template <class T, class V> struct TMemberOf<V T::*> {
    using Class = T;
    using Value = V;
};
template <class T, class V> struct TMemberOf<void (T::*)(V)> {
    using Class = T;
    using Value = std::decay_t<V>;
};
template <class T> struct TMemberOf<void (*)(T&, const TPropertyDesc&)> { using Class = T; };

template <auto member> void SetMember(TControl& control, const TPropertyDesc& property) {
    using M = TMemberOf<decltype(member)>;
    static_cast<typename M::Class&>(control).*member = PropertyValue<typename M::Value>(property);
}
template <auto setter> void CallSetter(TControl& control, const TPropertyDesc& property) {
    using M = TMemberOf<decltype(setter)>;
    (static_cast<typename M::Class&>(control).*setter)(PropertyValue<typename M::Value>(property));
}
template <auto apply> void CallCustom(TControl& control, const TPropertyDesc& property) {
    using M = TMemberOf<decltype(+apply)>;
    apply(static_cast<typename M::Class&>(control), property);
}

template <auto member> TPropertyEntry Member(const char* name) {
    return {name, SetMember<member>};
}
// A length member (an int of the class): set from the value, and scaled
// with the form's other lengths.
template <auto member> int* LengthMember(TControl& control) {
    using M = TMemberOf<decltype(member)>;
    return &(static_cast<typename M::Class&>(control).*member);
}
template <auto member> TPropertyEntry Length(const char* name) {
    return {name, SetMember<member>, LengthMember<member>};
}
template <auto setter> TPropertyEntry Setter(const char* name) {
    return {name, CallSetter<setter>};
}
template <auto apply> TPropertyEntry Custom(const char* name) {
    return {name, CallCustom<apply>};
}
// For a property the layer does not carry out: accepts False, refuses True
// saying WHY.
void OnlyFalse(const TPropertyDesc& property, const char* why);
