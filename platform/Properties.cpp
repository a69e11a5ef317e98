/*
 * Checks that a description value has the kind a property needs and returns it as a C++ value. A
 * mismatch raises EDescriptionError with the property's line, so a setter that reads its value
 * first changes nothing on bad input.
 */
#include "Properties.h"

#include <algorithm>

int PropertyInt(const TPropertyDesc& p) {
    if (p.value.kind != TPropertyValue::Kind::Integer)
        throw EDescriptionError(p.line, "'" + p.name + "' needs a number");
    // Tested before the cast, which could otherwise change a number too large for a 32-bit int.
    if (p.value.integer < -2147483648LL || p.value.integer > 2147483647LL)
        throw EDescriptionError(p.line, "'" + p.name + "' is out of range");
    return static_cast<int>(p.value.integer);
}

std::string PropertyText(const TPropertyDesc& p) {
    if (p.value.kind != TPropertyValue::Kind::Text)
        throw EDescriptionError(p.line, "'" + p.name + "' needs a quoted text");
    return p.value.text;
}

bool PropertyBool(const TPropertyDesc& p) {
    if (p.value.kind == TPropertyValue::Kind::Ident) {
        if (p.value.text == "True") return true;
        if (p.value.text == "False") return false;
    }
    throw EDescriptionError(p.line, "'" + p.name + "' needs True or False");
}

TColor PropertyColor(const TPropertyDesc& p) {
    if (p.value.kind == TPropertyValue::Kind::Ident)
        if (auto color = ColorFromIdent(p.value.text)) return *color;
    throw EDescriptionError(p.line, "'" + p.name + "' needs a colour such as clGreen");
}

namespace {

std::string Listed(std::initializer_list<const char*> choices) {
    std::string list;
    // Builds the end of an error message: two choices give "bsSingle or bsSizeable", three give
    // "a, b or c". The last one is recognised by its pointer, not its text.
    for (const char* choice : choices)
        list += (list.empty()                     ? ""
                 : choice == *(choices.end() - 1) ? " or "
                                                  : ", ") +
                std::string(choice);
    return list;
}

bool OneOf(const std::string& ident, std::initializer_list<const char*> choices) {
    return std::any_of(choices.begin(), choices.end(),
                       [&](const char* choice) { return ident == choice; });
}

} // namespace

std::string PropertyIdent(const TPropertyDesc& p, std::initializer_list<const char*> choices) {
    if (p.value.kind != TPropertyValue::Kind::Ident || !OneOf(p.value.text, choices))
        throw EDescriptionError(p.line, "'" + p.name + "' needs " + Listed(choices));
    return p.value.text;
}

std::vector<std::string> PropertySet(const TPropertyDesc& p, const char* what,
                                     std::initializer_list<const char*> choices) {
    if (p.value.kind != TPropertyValue::Kind::Set)
        throw EDescriptionError(p.line, "'" + p.name + "' needs a set such as [" +
                                            std::string(*choices.begin()) + "]");
    // An empty set passes and comes back empty; repeated identifiers are kept. The caller's
    // CHOICES must not be empty, as the message above reads the first.
    for (const std::string& ident : p.value.set)
        if (!OneOf(ident, choices))
            throw EDescriptionError(p.line, "unknown " + std::string(what) + " '" + ident + "'");
    return p.value.set;
}

void OnlyFalse(const TPropertyDesc& p, const char* why) {
    // PropertyBool runs first, so a value that is neither True nor False gets its own error; False
    // passes without effect.
    if (PropertyBool(p)) throw EDescriptionError(p.line, "'" + p.name + "' cannot be True: " + why);
}
