/*
 * Works out in two passes where each control of the form should lie at a given density. The first
 * walks the parsed description depth first, scales each length on its own and appends a control
 * before its children. The second overwrites the client size, the fonts and some rectangles with
 * hand-written numbers when the density is in the table. Both passes fill the same layout, so the
 * second must run last, and it relies on parents standing before their children.
 */
#include "ExpectedLayout.h"

#include "ControlClass.h"
#include "FormDescription.h"
#include "Unit1.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// A length at 96 pixels per inch at DPI: the nearest integer to the exact
// product, halves away from zero.
int ExpectedLength(int length, int dpi) {
    // The product is still an integer; dividing by 96.0 rather than 96 keeps the fraction for the
    // rounding: 15 at 120 is 1800 / 96.0 = 18.75, giving 19, not 18.
    return static_cast<int>(std::round(length * dpi / 96.0));
}

// The numbers written out at each tested density: the client area, the
// spin buttons' width, the font height and a few controls (in the form's
// client coordinates), halves rounded away from zero (202 * 120 / 96 =
// 252.5 gives 253, 15 * 144 / 96 = 22.5 gives 23, -11 * 144 / 96 = -16.5
// gives -17).
struct TWrittenRect {
    const char* name;
    int formLeft, formTop, width, height;
};
struct TWrittenLayout {
    int dpi, clientWidth, clientHeight, spinButtonWidth, fontHeight;
    TWrittenRect controls[3];
};
// clang-format off
constexpr TWrittenLayout kWritten[] = {
    {96, 361, 202, 15, -11,
     {{"GroupBox2", 208, 0, 153, 105}, {"ip", 216, 75, 129, 21}, {"ip3", 104, 32, 41, 22}}},
    {120, 451, 253, 19, -14,
     {{"GroupBox2", 260, 0, 191, 131}, {"ip", 270, 94, 161, 26}, {"ip3", 130, 40, 51, 28}}},
    {144, 542, 303, 23, -17,
     {{"GroupBox2", 312, 0, 230, 158}, {"ip", 324, 113, 194, 32}, {"ip3", 156, 48, 62, 33}}},
    {192, 722, 404, 30, -22,
     {{"GroupBox2", 416, 0, 306, 210}, {"ip", 432, 150, 258, 42}, {"ip3", 208, 64, 82, 44}}},
};
// clang-format on

const TExpectedControl* Named(const TExpectedLayout& layout, const std::string& name) {
    // The result points into the layout's vector, so it holds only until a control is added.
    for (const TExpectedControl& c : layout.controls)
        if (c.name == name) return &c;
    return nullptr;
}

// Where the numbers are written out for DPI, they are the ones expected.
// Every font of the description is 11 pixels high at 96 per inch.
void UseWrittenNumbers(TExpectedLayout& layout, int dpi) {
    // At a density without a row the layout stays as computed.
    for (const TWrittenLayout& w : kWritten) {
        if (w.dpi != dpi) continue;
        layout.clientWidth = w.clientWidth;
        layout.clientHeight = w.clientHeight;
        for (TExpectedControl& c : layout.controls) {
            c.fontHeight = w.fontHeight;
            // Zero means no buttons and must stay zero.
            if (c.buttonsWidth) c.buttonsWidth = w.spinButtonWidth;
            for (const TWrittenRect& r : w.controls) {
                if (c.name != r.name) continue;
                // The parent comes earlier in the list, so its form position is already the
                // written one: 270 inside a parent at 260 gives a left of 10.
                const TExpectedControl* parent = Named(layout, c.parent);
                c.left = r.formLeft - (parent ? parent->formLeft : 0);
                c.top = r.formTop - (parent ? parent->formTop : 0);
                c.formLeft = r.formLeft;
                c.formTop = r.formTop;
                c.width = r.width;
                c.height = r.height;
            }
        }
    }
}

const TPropertyDesc* Find(const TObjectDesc& desc, const char* name) {
    for (const TPropertyDesc& p : desc.properties)
        if (p.name == name) return &p;
    return nullptr;
}

int Integer(const TObjectDesc& desc, const char* name, int otherwise) {
    const TPropertyDesc* p = Find(desc, name);
    return p ? static_cast<int>(p->value.integer) : otherwise;
}

// A property that is present counts as true only when its text is exactly "True"; the default
// serves only when it is absent.
bool Flag(const TObjectDesc& desc, const char* name, bool otherwise) {
    const TPropertyDesc* p = Find(desc, name);
    return p ? p->value.text == "True" : otherwise;
}

void Collect(const TObjectDesc& parent, const TExpectedControl* parentControl, int dpi,
             int parentFont, TExpectedLayout& layout) {
    for (const TObjectDesc& child : parent.children) {
        TExpectedControl c;
        c.name = child.name;
        c.className = child.className;
        c.parent = parentControl ? parentControl->name : "";
        c.left = ExpectedLength(Integer(child, "Left", 0), dpi);
        c.top = ExpectedLength(Integer(child, "Top", 0), dpi);
        // Adds rounded offsets instead of rounding their sum: nested offsets of 2 and 2 at 120
        // give 3 + 3 = 6, where 4 scaled at once gives 5.
        c.formLeft = c.left + (parentControl ? parentControl->formLeft : 0);
        c.formTop = c.top + (parentControl ? parentControl->formTop : 0);
        c.width = ExpectedLength(Integer(child, "Width", 0), dpi);
        c.height = ExpectedLength(Integer(child, "Height", 0), dpi);
        // Without an explicit ParentFont, a control inherits its font height unless it has its own
        // Font.Height.
        const bool parentFontUsed = Flag(child, "ParentFont", !Find(child, "Font.Height"));
        c.fontHeight =
            parentFontUsed ? parentFont : ExpectedLength(Integer(child, "Font.Height", -11), dpi);
        const TControlClass* cls = FindControlClass(c.className);
        if (!cls) throw std::runtime_error("no control class " + c.className);
        const TControlKind& kind = cls->Kind();
        c.autoSize =
            kind.sizedByText && Flag(child, "AutoSize", true) && !Flag(child, "WordWrap", false);
        c.buttonsWidth = ExpectedLength(kind.buttonsWidth, dpi);
        layout.controls.push_back(c);
        // The children get a pointer to a local copy, because one into layout.controls would
        // dangle once push_back reallocates.
        const TExpectedControl self = c;
        Collect(child, &self, dpi, c.fontHeight, layout);
    }
}

} // namespace

TExpectedLayout ExpectedLayout(int dpi) {
    const TObjectDesc root = ParseDescription(Form1Description);
    TExpectedLayout layout;
    layout.left = ExpectedLength(Integer(root, "Left", 0), dpi);
    layout.top = ExpectedLength(Integer(root, "Top", 0), dpi);
    layout.clientWidth = ExpectedLength(Integer(root, "ClientWidth", 0), dpi);
    layout.clientHeight = ExpectedLength(Integer(root, "ClientHeight", 0), dpi);
    Collect(root, nullptr, dpi, ExpectedLength(Integer(root, "Font.Height", -11), dpi), layout);
    UseWrittenNumbers(layout, dpi);
    return layout;
}

int ExpectedDensity() {
    const char* value = std::getenv("NIMBREL_TEST_DPI");
    if (!value || !*value) return 96;
    // Text that does not start with a number reads as 0 and so ends in the exception below.
    const int dpi = std::atoi(value);
    if (dpi <= 0) throw std::runtime_error("NIMBREL_TEST_DPI is not a density");
    return dpi;
}
