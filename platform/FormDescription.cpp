/*
 * Parses a window description by recursive descent, in one pass over the text with a shared
 * position and line counter. Document reads the single root; Object reads properties through Value
 * and nested objects through itself, building the tree as it returns. The first fault throws
 * EDescriptionError with the current line, so no partial tree gets out. Where one word must be
 * seen before choosing a path, position and line are saved and restored together.
 */
#include "FormDescription.h"

#include "IntText.h"

#include <cctype>

EDescriptionError::EDescriptionError(int line, const std::string& message)
    : Exception("window description, line " + std::to_string(line) + ": " + message), line_(line) {}

namespace {

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    TObjectDesc Document() {
        SkipSpace();
        TObjectDesc root = Object();
        SkipSpace();
        if (!AtEnd()) Fail("expected the end of the description, found '" + Word() + "'");
        return root;
    }

private:
    // Refers to the caller's string, which must outlive the parser.
    const std::string& s_;
    std::size_t i_ = 0;
    // Only SkipSpace advances this, which is enough because a line break inside a quoted text is
    // an error and no other token can contain one.
    int line_ = 1;

    [[noreturn]] void Fail(const std::string& message) const {
        throw EDescriptionError(line_, message);
    }
    bool AtEnd() const { return i_ >= s_.size(); }
    // At the end this gives '\0', which matches no token, so callers can test it without a
    // separate end check.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }

    void SkipSpace() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(s_[i_]))) {
            if (s_[i_] == '\n') ++line_;
            ++i_;
        }
    }

    static bool IsIdentStart(char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }
    static bool IsIdentChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }

    // The next word, for error messages; does not move.
    std::string Word() const {
        // The limit of 40 characters keeps messages short when the text has no spaces.
        std::size_t j = i_;
        while (j < s_.size() && !std::isspace(static_cast<unsigned char>(s_[j])) && j - i_ < 40)
            ++j;
        return j == i_ ? std::string(AtEnd() ? "the end" : std::string(1, s_[i_]))
                       : s_.substr(i_, j - i_);
    }

    // An identifier; with dotted, also "Font.Height".
    std::string Ident(const char* what, bool dotted = false) {
        SkipSpace();
        if (!IsIdentStart(Peek()))
            Fail(std::string("expected ") + what + ", found '" + Word() + "'");
        const std::size_t start = i_;
        // A full stop is taken only when an identifier start follows, so "Font.Height" is one name
        // while "Font." stops before the full stop.
        while (!AtEnd() && (IsIdentChar(s_[i_]) || (dotted && s_[i_] == '.' && i_ + 1 < s_.size() &&
                                                    IsIdentStart(s_[i_ + 1]))))
            ++i_;
        return s_.substr(start, i_ - start);
    }

    void Expect(char c, const std::string& after) {
        SkipSpace();
        if (Peek() != c)
            Fail(std::string("expected '") + c + "' after '" + after + "', found '" + Word() + "'");
        ++i_;
    }

    TObjectDesc Object() {
        TObjectDesc object;
        // Callers have already skipped leading space, so this is the line of the 'object' keyword.
        object.line = line_;
        const std::string keyword = Ident("'object'");
        if (keyword != "object") Fail("expected 'object', found '" + keyword + "'");
        object.name = Ident("an object name");
        Expect(':', object.name);
        object.className = Ident("a class name");
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("'end' missing for object '" + object.name + "'");
            // Saved after the space is skipped, so a rewind lands exactly on the word.
            const std::size_t save = i_;
            const int saveLine = line_;
            const std::string word = Ident("a property, 'object' or 'end'", true);
            if (word == "end") return object;
            if (word == "object") {
                // Object reads its own keyword, so the word just read is given back before the
                // recursion. The line goes back with it, or later messages could name the wrong
                // one.
                i_ = save;
                line_ = saveLine;
                object.children.push_back(Object());
                continue;
            }
            TPropertyDesc property;
            property.name = word;
            // Ident stops right after the name, so the line is still the name's even if '=' or the
            // value stands further down.
            property.line = line_;
            Expect('=', word);
            property.value = Value(word);
            object.properties.push_back(std::move(property));
        }
    }

    TPropertyValue Value(const std::string& property) {
        SkipSpace();
        TPropertyValue v;
        const char c = Peek();
        if (c == '\'' || c == '#') {
            v.kind = TPropertyValue::Kind::Text;
            v.text = Text();
        } else if (c == '[') {
            v.kind = TPropertyValue::Kind::Set;
            ++i_;
            SkipSpace();
            // An empty set is accepted only here; after a comma another member is required, so
            // "[a,]" fails.
            if (Peek() == ']') {
                ++i_;
                return v;
            }
            for (;;) {
                v.set.push_back(Ident("a set member"));
                SkipSpace();
                if (Peek() == ']') {
                    ++i_;
                    return v;
                }
                Expect(',', v.set.back());
            }
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = TPropertyValue::Kind::Integer;
            const std::size_t start = i_;
            if (c == '-') ++i_;
            if (!std::isdigit(static_cast<unsigned char>(Peek())))
                Fail("expected a number after '-'");
            while (std::isdigit(static_cast<unsigned char>(Peek())))
                ++i_;
            // Counts characters including the sign, which keeps the number well within 64 bits
            // before it is converted.
            if (i_ - start > 12) Fail("number too large for '" + property + "'");
            v.integer = StrToInt64(s_.substr(start, i_ - start));
            // Catches letters stuck to a number: "12px" is reported as "12p" instead of leaving
            // "px" to be read as the next property.
            if (IsIdentChar(Peek()))
                Fail("expected a number, found '" + s_.substr(start, i_ - start + 1) + "'");
        } else if (IsIdentStart(c)) {
            v.kind = TPropertyValue::Kind::Ident;
            v.text = Ident("a value");
        } else {
            Fail("expected a value for '" + property + "', found '" + Word() + "'");
        }
        return v;
    }

    // Quoted parts and #codes, joined directly or with '+'.
    std::string Text() {
        std::string out;
        for (;;) {
            SkipSpace();
            if (Peek() == '\'') {
                ++i_;
                for (;;) {
                    if (AtEnd() || s_[i_] == '\n') Fail("text not closed by a quote");
                    if (s_[i_] == '\'') {
                        // A doubled quote must be tested before a closing one: 'it''s' gives it's.
                        if (i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
                            out += '\'';
                            i_ += 2;
                            continue;
                        }
                        ++i_;
                        break;
                    }
                    out += s_[i_++];
                }
            } else if (Peek() == '#') {
                ++i_;
                int code = 0, digits = 0;
                // Stopping at four digits keeps code at 9999 or less, so it cannot overflow before
                // the range test, while "#0013" is still 13.
                while (std::isdigit(static_cast<unsigned char>(Peek())) && digits < 4) {
                    code = code * 10 + (s_[i_++] - '0');
                    ++digits;
                }
                if (digits == 0 || code > 255) Fail("expected a character code 0 to 255 after '#'");
                out += static_cast<char>(code);
            } else {
                Fail("expected a text after '+'");
            }
            // Parts written next to each other join; so do parts around '+'.
            if (Peek() == '\'' || Peek() == '#') continue;
            // A '+' may follow on a later line, so the search for it skips space. If there is
            // none, the parser goes back to the end of this part. Without a '+', parts separated
            // by space do not join: in 'a' 'b' the second is left for Object, which rejects it as
            // a property name.
            const std::size_t save = i_;
            const int saveLine = line_;
            SkipSpace();
            if (Peek() == '+') {
                ++i_;
                continue;
            }
            i_ = save;
            line_ = saveLine;
            return out;
        }
    }
};

} // namespace

TObjectDesc ParseDescription(const std::string& text) {
    // The parser is a temporary used for one call, so its reference to the text stays valid
    // throughout.
    return Parser(text).Document();
}
