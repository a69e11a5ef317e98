// The text form of a window description:
//
//   object Form1: TForm1
//     Caption = ' Nimbrel'
//     Font.Style = [fsBold]
//     OnChange = ip1Change
//     object ip1: TSpinEdit
//       ...
//     end
//   end
//
// Values are integers, quoted texts ('' stands for a quote, #13 for a
// character by code, + joins parts, also across lines), identifiers and sets
// of identifiers in brackets.
#pragma once

#include "Exception.h"

#include <string>
#include <vector>

// A fault in a window description, naming its line.
class EDescriptionError : public Exception {
public:
    EDescriptionError(int line, const std::string& message);
    int Line() const { return line_; }

private:
    int line_;
};

struct TPropertyValue {
    enum class Kind { Integer, Text, Ident, Set } kind = Kind::Integer;
    long long integer = 0;
    std::string text;             // Text, Ident
    std::vector<std::string> set; // Set
};

struct TPropertyDesc {
    std::string name;
    TPropertyValue value;
    int line = 0;
};

struct TObjectDesc {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TPropertyDesc> properties;
    std::vector<TObjectDesc> children;
};

// Parses a description with one top-level object; raises EDescriptionError.
TObjectDesc ParseDescription(const std::string& text);
