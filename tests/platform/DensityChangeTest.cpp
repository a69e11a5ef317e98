// The converter's window moved through densities while it is shown: after
// any chain of changes it is exactly the window its description gives at the
// last density, and a length a program set is kept as set.
#include "TestBackend.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every length of every control on FORM (each one its class's descriptor
// marks as a length: place, size, client size, font height), by control and
// property; but the form's place, which a change of density keeps.
std::map<std::string, int> Lengths(TControl& control) {
    std::map<std::string, int> lengths;
    for (const TPropertyEntry* entry : control.Descriptor().Lengths()) {
        const std::string name = entry->name;
        if (control.AsForm() && (name == "Left" || name == "Top")) continue;
        lengths[control.Name + "." + name] = *entry->length(control);
    }
    if (TWinControl* container = control.AsWinControl())
        for (TControl* child : container->Controls())
            lengths.merge(Lengths(*child));
    return lengths;
}

// Each length of FORM is the same as FRESH's, but those of SKIP.
void ExpectSameLengths(TForm1& form, TForm1& fresh, const std::string& skip = "") {
    const std::map<std::string, int> lengths = Lengths(form), described = Lengths(fresh);
    EXPECT_EQ(lengths.size(), described.size());
    for (const auto& [name, value] : described) {
        if (name == skip) continue;
        const auto found = lengths.find(name);
        ASSERT_NE(found, lengths.end()) << name;
        EXPECT_EQ(found->second, value) << name;
    }
}

std::unique_ptr<TForm1> ShownAt(int dpi) {
    Desktop().density = dpi;
    auto form = std::make_unique<TForm1>(Application);
    form->Show();
    return form;
}

std::string Chain(const std::vector<int>& densities) {
    std::string text;
    for (const int dpi : densities)
        text += (text.empty() ? "" : " -> ") + std::to_string(dpi);
    return text;
}

// Calibrated by scaling each change from the lengths at the density before
// (the rounding of each step added up): the chains through a density that
// rounds (120, 100, 133) failed, 96 -> 120 -> 144 with the window 541 x 304.
TEST(DensityChange, AnyChainEndsAsTheDescriptionLoadedAtItsLastDensity) {
    const std::vector<int> chains[] = {
        {96, 120, 144},      {96, 144},      {96, 144, 120, 96}, {96, 192, 120},
        {120, 96},           {120, 144, 96}, {144, 120, 96},     {96, 120, 144, 192, 120, 96},
        {96, 100, 133, 96},  {133, 100},     {192, 96, 120},     {120, 96, 120, 96, 120},
        {96, 120, 144, 168}, {48, 480, 96},
    };
    Desktop().Clear();
    for (const std::vector<int>& chain : chains) {
        SCOPED_TRACE(Chain(chain));
        const std::unique_ptr<TForm1> form = ShownAt(chain.front());
        const int left = form->Left, top = form->Top;
        for (std::size_t i = 1; i < chain.size(); ++i)
            ASSERT_TRUE(form->ChangeDensity(chain[i]));
        const std::unique_ptr<TForm1> fresh = ShownAt(chain.back());
        EXPECT_EQ(form->PixelsPerInch, chain.back());
        ExpectSameLengths(*form, *fresh);
        EXPECT_EQ(form->Left, left);
        EXPECT_EQ(form->Top, top);
        EXPECT_EQ(form->Label1->DrawFont().Height, fresh->Label1->DrawFont().Height);
    }
    const std::unique_ptr<TForm1> form = ShownAt(96);
    ASSERT_TRUE(form->ChangeDensity(120));
    ASSERT_TRUE(form->ChangeDensity(144));
    EXPECT_EQ(form->ClientWidth, 542);
    EXPECT_EQ(form->ClientHeight, 303);
}

// A length set while the window is shown is given at the density then: kept
// as set, every other density made from it, and the set value again when
// the window comes back to that density. Calibrated likewise: 101, not 100,
// came back at 144.
TEST(DensityChange, ALengthSetWhileShownIsKeptAsSetAtItsDensity) {
    Desktop().Clear();
    const std::unique_ptr<TForm1> form = ShownAt(96);
    ASSERT_TRUE(form->ChangeDensity(144));
    form->ip1->Width = 100;
    struct Step {
        int dpi, width;
    };
    const Step steps[] = {{96, 67}, {120, 83}, {144, 100}, {192, 133}, {144, 100}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dpi);
        ASSERT_TRUE(form->ChangeDensity(step.dpi));
        EXPECT_EQ(form->ip1->Width, step.width);
        // Its other lengths, and the other controls, are as described.
        ExpectSameLengths(*form, *ShownAt(step.dpi), "ip1.Width");
    }
}

} // namespace
