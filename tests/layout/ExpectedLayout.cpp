#include "ExpectedLayout.h"

#include "FormDescription.h"
#include "Scale.h"

#include <cstdlib>
#include <stdexcept>

namespace {

const TPropertyDesc* Find(const TObjectDesc& desc, const char* name) {
    for (const TPropertyDesc& p : desc.properties)
        if (p.name == name) return &p;
    return nullptr;
}

int Integer(const TObjectDesc& desc, const char* name, int otherwise) {
    const TPropertyDesc* p = Find(desc, name);
    return p ? static_cast<int>(p->value.integer) : otherwise;
}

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
        c.formLeft = c.left + (parentControl ? parentControl->formLeft : 0);
        c.formTop = c.top + (parentControl ? parentControl->formTop : 0);
        c.width = ExpectedLength(Integer(child, "Width", 0), dpi);
        c.height = ExpectedLength(Integer(child, "Height", 0), dpi);
        const bool parentFontUsed = Flag(child, "ParentFont", !Find(child, "Font.Height"));
        c.fontHeight =
            parentFontUsed ? parentFont : ExpectedLength(Integer(child, "Font.Height", -11), dpi);
        c.autoSize = (c.className == "TLabel" || c.className == "TWEBLabel") &&
                     Flag(child, "AutoSize", true) && !Flag(child, "WordWrap", false);
        layout.controls.push_back(c);
        const TExpectedControl self = c;
        Collect(child, &self, dpi, c.fontHeight, layout);
    }
}

} // namespace

int ExpectedLength(int length, int dpi) {
    return MulDivRound(length, dpi, kDesignDensity);
}

TExpectedLayout ExpectedLayout(const std::string& description, int dpi) {
    const TObjectDesc root = ParseDescription(description);
    TExpectedLayout layout;
    layout.left = ExpectedLength(Integer(root, "Left", 0), dpi);
    layout.top = ExpectedLength(Integer(root, "Top", 0), dpi);
    layout.clientWidth = ExpectedLength(Integer(root, "ClientWidth", 0), dpi);
    layout.clientHeight = ExpectedLength(Integer(root, "ClientHeight", 0), dpi);
    Collect(root, nullptr, dpi, ExpectedLength(Integer(root, "Font.Height", -11), dpi), layout);
    return layout;
}

int ExpectedDensity() {
    const char* value = std::getenv("NIMBREL_TEST_DPI");
    if (!value || !*value) return kDesignDensity;
    const int dpi = std::atoi(value);
    if (dpi <= 0) throw std::runtime_error("NIMBREL_TEST_DPI is not a density");
    return dpi;
}
