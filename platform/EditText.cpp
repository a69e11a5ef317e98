/*
 * Handles edit text as raw UTF-8 bytes. SequenceLength is the one strict check: MakeValidUtf8
 * repairs text with it, and CharCodeOf uses its length to decode the first character through
 * CodePointAt. CleanPastedText cuts first and then repairs. Utf8Length, Utf8Prefix and
 * ChangedStretch only tell continuation bytes (10xxxxxx) from the rest, so they need text that is
 * already valid.
 */
#include "EditText.h"

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 if there is none.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n;
    unsigned min;
    if (b < 0x80) return 1;
    // C0 and C1 could only start overlong forms of ASCII, and F5 upwards would pass U+10FFFF, so
    // neither range counts as a lead byte.
    if (b >= 0xC2 && b <= 0xDF)
        n = 2, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    unsigned code = b & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Well-formed bytes can still be invalid: E0 80 80 decodes to 0, below the 0x800 minimum for
    // three bytes. Surrogates are refused too.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// N must be the non-zero length SequenceLength gave for this position; nothing is checked again
// here.
unsigned CodePointAt(const std::string& text, std::size_t i, std::size_t n) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (n == 1) return b;
    unsigned code = b & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n; ++k)
        code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return code;
}

} // namespace

std::string MakeValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid character right after a bad byte survives.
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::size_t Utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string Utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    // COUNT drops only at bytes that start a character, and the loop stops at the first one beyond
    // it. With count 1, "é1" stops at byte 2, keeping both bytes of "é".
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count-- == 0) break;
    return text.substr(0, i);
}

std::string CleanPastedText(const std::string& raw) {
    // The explicit length 3 keeps the leading NUL in the search set. With no match, find_first_of
    // gives npos and substr takes everything.
    return MakeValidUtf8(raw.substr(0, raw.find_first_of(std::string("\0\r\n", 3))));
}

std::optional<std::array<std::string, 4>> DottedQuadGroups(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0, end = text.size();
    while (at < end && blank(text[at]))
        ++at;
    while (end > at && blank(text[end - 1]))
        --end;
    std::array<std::string, 4> groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0 && (at == end || text[at++] != '.')) return std::nullopt;
        const std::size_t start = at;
        int value = 0;
        // The limit of three digits also bounds the value; in "1234.1.1.1" the fourth digit then
        // fails the test for a full stop.
        while (at < end && at - start < 3 && digit(text[at]))
            value = value * 10 + (text[at++] - '0');
        if (at == start || value > 255) return std::nullopt;
        groups[i] = text.substr(start, at - start);
    }
    if (at != end) return std::nullopt;
    return groups;
}

TChangedStretch ChangedStretch(const std::string& was, const std::string& now) {
    const auto continues = [](const std::string& text, std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    // Bytes can match inside differing characters: "é" (C3 A9) to "è" (C3 A8) shares C3, so head
    // steps back from 1 to 0 and the result is {0, 2, 2}.
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head])
        ++head;
    // The common start ends where a character of both starts.
    while (head > 0 && (continues(was, head) || continues(now, head)))
        --head;
    std::size_t tail = 0;
    // Stopping short of head keeps the two common parts from overlapping: "aa" to "aaa" has head 2
    // and tail 0, giving {2, 0, 1}.
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    // The common end starts with a character (the same byte in both).
    while (tail > 0 && continues(now, now.size() - tail))
        --tail;
    return {head, was.size() - head - tail, now.size() - head - tail};
}

bool IsTypedText(const std::string& utf8) {
    if (utf8.empty()) return false;
    const auto b = static_cast<unsigned char>(utf8[0]);
    return b >= 0x20 && b != 0x7F;
}

char CharCodeOf(const std::string& utf8) {
    const std::size_t n = SequenceLength(utf8, 0);
    // Empty text does not end here: it reads the string's terminating NUL, a sequence of length 1,
    // and yields '\0'.
    if (n == 0) return '?';
    const unsigned code = CodePointAt(utf8, 0, n);
    return code <= 0xFF ? static_cast<char>(code) : '?';
}

std::string Utf8OfCharCode(unsigned char code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    // Two bytes are enough up to 0xFF: 0xE9 becomes C3 A9.
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}
