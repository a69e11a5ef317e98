// Text rules of the edits: UTF-8 lengths and cuts, pasted text, what a
// change changed, and the 8-bit character codes of the key-press event.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The text with each byte that is not part of a valid UTF-8 sequence replaced
// by U+FFFD.
std::string MakeValidUtf8(const std::string& text);
// Characters in valid UTF-8 text.
std::size_t Utf8Length(const std::string& text);
// The first COUNT characters of valid UTF-8 text; never splits a character.
std::string Utf8Prefix(const std::string& text, std::size_t count);
// Pasted text for a single-line edit: up to the first line break or NUL,
// made valid UTF-8.
std::string CleanPastedText(const std::string& raw);
// The four groups of a pasted dotted quad, as they stand: the text less the
// blanks (spaces, tabs) around it is four groups of 1 to 3 digits joined by
// full stops, each 0 ... 255 ("001" is 1). None for any other text.
std::optional<std::array<std::string, 4>> DottedQuadGroups(const std::string& text);
// What changed from WAS to NOW: the stretch between the start and the end
// the two have in common. From byte START, REMOVED bytes of WAS became
// INSERTED bytes of NOW; both stretches are whole characters.
struct TChangedStretch {
    std::size_t start = 0, removed = 0, inserted = 0;
    bool operator==(const TChangedStretch&) const = default;
};
TChangedStretch ChangedStretch(const std::string& was, const std::string& now);
// Whether a key's text is a character to type (not empty, not a control).
bool IsTypedText(const std::string& utf8);
// The 8-bit code of the first character: its own code up to 255, else '?'.
char CharCodeOf(const std::string& utf8);
// The UTF-8 text of an 8-bit code, read as Latin-1.
std::string Utf8OfCharCode(unsigned char code);
