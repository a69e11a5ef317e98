// Long seeded sequences of what a person can do to the window: keys, pastes
// of odd texts, clicks on every control, the spin buttons and the links, and
// the error boxes that follow. After every step the window's invariants
// must hold. NIMBREL_RANDOM_STEPS sets the length (default 3000) and
// NIMBREL_RANDOM_SEED replays a failing run.
#include "Form1Fixture.h"
#include "StandInOpener.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

// Counts characters, not bytes, by skipping the UTF-8 continuation bytes 10xxxxxx: the two bytes
// C3 A9 count as one. The length limits checked below are in characters, so a full field may hold
// more bytes than its limit.
std::size_t CharCount(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// What a result may show after a step. Each input field that changed ran its
// handler, which gives a text, or an error (the result keeps what it showed
// before and an error box comes up). So the result is what one of the changed
// fields' handlers gives, or what it showed before when an error box came up;
// when no input changed, it shows what it showed before.
using THandlerOutcome = std::optional<std::string>; // nullopt: an error
// One step can change two octets: clicking a spin button of ip2 while ip1 holds 300 pulls ip1 back
// to 255 and steps ip2. Any of the outcomes may then be the one shown. An outcome without a text
// matches nothing by itself and is accepted only through the box that came with it.
bool ResultIsExplained(const std::string& result, const std::string& before,
                       const std::vector<THandlerOutcome>& outcomes, bool boxCameUp) {
    if (outcomes.empty()) return result == before;
    if (result == before && boxCameUp) return true;
    for (const THandlerOutcome& outcome : outcomes)
        if (outcome && *outcome == result) return true;
    return false;
}

// The integer a field's text stands for, worked out apart from the
// program's conversions: blanks, a sign, then digits to the end, within
// LOWEST ... HIGHEST; none for anything else.
std::optional<long long> ModelInteger(const std::string& text, long long lowest,
                                      long long highest) {
    // Only leading blanks are skipped; one at the end fails as a non-digit below. An empty or
    // all-blank text has no integer.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    // A sign alone is no number. The limit of 18 digits keeps the sum below 10^18, so it cannot
    // overflow a long long.
    if (i == text.size() || text.size() - i > 18) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // For " -12" the loop builds 1, then 12, and the sign makes it -12. The bounds are checked
    // after that, so they apply to the signed value.
    value = negative ? -value : value;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// What ipNChange gives for the octet OWN: empty for an empty own field or one
// above 255, else the sum of all four.
THandlerOutcome OctetOutcome(const std::string& own, const std::array<std::string, 4>& octets) {
    // The order matters: an empty or too large own octet gives an empty result even when another
    // octet would not convert. With an own octet of 5 and another one empty, the outcome is an
    // error.
    if (own.empty()) return std::string();
    const auto ownValue = ModelInteger(own, -2147483648LL, 2147483647LL);
    if (!ownValue) return std::nullopt;
    if (*ownValue > 255) return std::string();
    long long sum = 0;
    for (const std::string& octet : octets) {
        const auto value = ModelInteger(octet, -2147483648LL, 2147483647LL);
        if (!value) return std::nullopt;
        // Builds the address from its highest octet down: 1, 2, 3, 4 give 1, 258, 66051 and
        // 16909060. The octets are not limited here, so -1, 0, 0, 0 gives -16777216, as the
        // program shows until the field is left.
        sum = sum * 256 + *value;
    }
    return std::to_string(sum);
}

// What decimalChange gives.
THandlerOutcome DecimalOutcome(const std::string& decimal) {
    if (decimal.empty()) return std::string();
    // The lowest 64-bit value is written as a subtraction because its digits without the sign do
    // not fit a long long literal.
    const auto value = ModelInteger(decimal, -9223372036854775807LL - 1, 9223372036854775807LL);
    if (!value) return std::nullopt;
    // A number outside the IPv4 range is no error: the result shows this message and no box opens,
    // as for "-5".
    if (*value < 0 || *value > 4294967295LL) return std::string("Invalid Decimal Ip adress");
    const long long v = *value;
    // The shift binds tighter than the &, so each part is moved down first and then cut to 8 bits:
    // 3232235777 gives 192.168.1.1.
    return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 255) + "." +
           std::to_string(v >> 8 & 255) + "." + std::to_string(v & 255);
}

// RandomStep does one action, and CheckInvariants compares the window with the texts the test took
// just before it. The opener is a member, so it is in place before SetUp and stays until after
// TearDown, and clicks on the links start no real browser.
class RandomSessionTest : public Form1Test {
protected:
    std::string RandomPaste(std::mt19937& random) {
        switch (random() % 8) {
        case 0:
            return "";
        case 1:
            return std::string(10000, static_cast<char>('0' + random() % 10));
        case 2:
            return "\xFF";
        case 3:
            return "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
        case 4:
            // The length 8 is given because a string built from the literal alone would end at its
            // zero byte. The literal is split after \0 so that the 2 is not read as part of the
            // octal escape.
            return std::string("1\0"
                               "2\r\n3\t4",
                               8);
        case 5:
            return std::to_string(random() % 5000000000ULL);
        case 6:
            return "-" + std::to_string(random() % 300);
        default: {
            std::string bytes;
            for (int i = 0, n = static_cast<int>(random() % 16); i < n; ++i)
                bytes += static_cast<char>(random() % 256);
            return bytes;
        }
        }
    }

    // All choices come from the one generator, so adding, dropping or reordering a draw changes
    // the rest of the session, and a seed noted from a failure no longer replays it.
    void RandomStep(std::mt19937& random) {
        // The digits are there four times, 40 of 53 characters, so most typing makes numbers and
        // the rest tries what the fields refuse or cannot convert.
        static const std::string typed = "0123456789012345678901234567890123456789abcxyzAZ+-. ,";
        static const int keys[] = {FL_BackSpace, FL_Delete,   FL_Home,   FL_End,
                                   FL_Left,      FL_Right,    FL_Up,     FL_Down,
                                   FL_Enter,     FL_KP_Enter, FL_Escape, FL_Tab};
        TControl* targets[] = {form->ip1,       form->ip2,     form->ip3,      form->ip4,
                               form->SpecialIp, form->decimal, form->ip,       form->WEBLabel1,
                               form->WEBLabel2, form->Label8,  form->GroupBox3};
        // Out of 100 steps about 40 type, 30 press a special key, 10 press a Ctrl shortcut, 8
        // paste, 8 click a control and 4 click a spin button.
        const auto pick = random() % 100;
        lastAction_ = "step kind " + std::to_string(pick);
        if (pick < 40) {
            Type(std::string(1, typed[random() % typed.size()]));
        } else if (pick < 70) {
            const int key = keys[random() % std::size(keys)];
            Key(key,
                key == FL_BackSpace                     ? "\b"
                : key == FL_Enter || key == FL_KP_Enter ? "\r"
                                                        : "",
                random() % 4 == 0 ? FL_SHIFT : 0);
        } else if (pick < 80) {
            Ctrl("acvxz"[random() % 5]);
        } else if (pick < 88) {
            Paste(RandomPaste(random));
        } else if (pick < 96) {
            TControl* target = targets[random() % std::size(targets)];
            // The point lies inside the control, from its left edge to Width - 1 beyond it. The
            // lower limit of 1 keeps the remainder from dividing by zero for a control without a
            // size.
            const int x =
                target->FormLeft() +
                static_cast<int>(random() % static_cast<unsigned>(std::max(target->Width, 1)));
            const int y =
                target->FormTop() +
                static_cast<int>(random() % static_cast<unsigned>(std::max(target->Height, 1)));
            Move(x, y);
            // One click in five uses the right button. A popup menu it opens is left by Escape, as
            // no menuKeys are set here.
            const int button = random() % 5 == 0 ? 3 : 1;
            lastAction_ = "click " + std::to_string(button) + " on " + target->Name;
            Click(x, y, button);
        } else {
            // A spin button, up or down.
            TSpinEdit* spins[] = {form->ip1, form->ip2, form->ip3, form->ip4};
            TSpinEdit* spin = spins[random() % 4];
            Click(spin->FormLeft() + spin->Width - 4,
                  spin->FormTop() + (random() % 2 ? 3 : spin->Height - 3));
        }
    }

    std::array<std::string, 4> Octets() const {
        return {form->ip1->Text(), form->ip2->Text(), form->ip3->Text(), form->ip4->Text()};
    }

    // The ASSERT macros return from this function only, so the caller has to look for a fatal
    // failure itself.
    void CheckInvariants(const std::string& specialBefore, const std::string& ipBefore,
                         const std::array<std::string, 4>& octetsBefore,
                         const std::string& decimalBefore, std::size_t boxesBefore) {
        for (TSpinEdit* octet : {form->ip1, form->ip2, form->ip3, form->ip4})
            ASSERT_LE(CharCount(octet->Text()), 3u) << octet->Name << " '" << octet->Text() << "'";
        ASSERT_LE(CharCount(form->decimal->Text()), 10u);
        const bool boxCameUp = errorBoxes.size() > boxesBefore;
        const auto octets = Octets();
        std::vector<THandlerOutcome> octetOutcomes;
        // Outcomes are worked out from the octets as they stand after the step, and only for those
        // whose text changed, since an unchanged field ran no handler.
        for (std::size_t i = 0; i < octets.size(); ++i)
            if (octets[i] != octetsBefore[i])
                octetOutcomes.push_back(OctetOutcome(octets[i], octets));
        const std::string special = form->SpecialIp->Text();
        ASSERT_TRUE(ResultIsExplained(special, specialBefore, octetOutcomes, boxCameUp))
            << "SpecialIp '" << special << "' was '" << specialBefore << "' after " << lastAction_;
        std::vector<THandlerOutcome> decimalOutcomes;
        if (form->decimal->Text() != decimalBefore)
            decimalOutcomes.push_back(DecimalOutcome(form->decimal->Text()));
        const std::string ip = form->ip->Text();
        ASSERT_TRUE(ResultIsExplained(ip, ipBefore, decimalOutcomes, boxCameUp))
            << "ip '" << ip << "' was '" << ipBefore << "' for '" << form->decimal->Text()
            << "' after " << lastAction_;
        const auto messages = ErrorMessages();
        // Boxes of earlier steps were checked in their own step, so only the new ones are looked
        // at.
        for (std::size_t i = boxesBefore; i < messages.size(); ++i) {
            const std::string& m = messages[i];
            const std::string tail = "' is not a valid integer value.";
            // The length is compared first; without that, the subtraction would wrap round for a
            // message shorter than the tail.
            ASSERT_TRUE(m.size() > tail.size() && m[0] == '\'' &&
                        m.compare(m.size() - tail.size(), tail.size(), tail) == 0)
                << "message [" << m << "] of " << errorBoxes[i].size() << " bytes: ["
                << errorBoxes[i] << "]";
            // Cuts out what stands between the quotes: "-" for a lone sign, nothing for an empty
            // field. The box is right only if the model finds no integer there either. The 64-bit
            // bounds suit both the octets and decimal.
            const std::string text = m.substr(1, m.size() - 1 - tail.size());
            ASSERT_FALSE(ModelInteger(text, -9223372036854775807LL - 1, 9223372036854775807LL))
                << "reported '" << text << "'";
        }
        TWinControl* focused = Focused();
        const bool allowed = focused == form->ip1 || focused == form->ip2 || focused == form->ip3 ||
                             focused == form->ip4 || focused == form->SpecialIp ||
                             focused == form->decimal || focused == form->ip;
        // This must come before the next check, which dereferences the focused control.
        ASSERT_TRUE(allowed) << (focused ? focused->Name : "nothing");
        ASSERT_TRUE(HasNativeFocus(*focused)) << focused->Name << " after " << lastAction_;
        ASSERT_TRUE(form->Visible());
        ASSERT_EQ(Fl::modal(), nullptr) << "an error box stayed open";
    }

    // The links open through a stand-in.
    StandInOpener opener;
    // Used only in failure messages. A click on a control replaces the step's number with the
    // button and the control's name.
    std::string lastAction_;
};

TEST_F(RandomSessionTest, NoSequenceBreaksTheWindow) {
    const char* seedText = std::getenv("NIMBREL_RANDOM_SEED");
    const char* stepsText = std::getenv("NIMBREL_RANDOM_STEPS");
    const unsigned seed =
        seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261222u;
    const long steps = stepsText ? std::strtol(stepsText, nullptr, 10) : 3000;
    // The standard fixes the numbers std::mt19937 gives for a seed. The steps take them by
    // remainder and not through the library's distributions, whose results may differ between
    // implementations.
    std::mt19937 random(seed); // NOLINT
    for (long step = 0; step < steps; ++step) {
        SCOPED_TRACE("replay with NIMBREL_RANDOM_SEED=" + std::to_string(seed) +
                     ", failed at step " + std::to_string(step));
        const std::string special = form->SpecialIp->Text();
        const std::string ip = form->ip->Text();
        const auto octets = Octets();
        const std::string decimal = form->decimal->Text();
        const std::size_t boxes = errorBoxes.size();
        RandomStep(random);
        CheckInvariants(special, ip, octets, decimal, boxes);
        // Stops at the first broken step, while the trace still names the seed and the step to
        // replay.
        if (HasFatalFailure()) return;
    }
    RecordProperty("steps", std::to_string(steps));
    std::printf("%ld steps run clean with seed %u, %zu error boxes\n", steps, seed,
                errorBoxes.size());
}

} // namespace
