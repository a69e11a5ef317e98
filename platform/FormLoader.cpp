// Builds a form from its window description: creates each control by its
// class name, applies each property by name and binds each event to the
// form's handler of the name given.
#include "Forms.h"
#include "Scale.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <functional>
#include <map>

namespace {

using TControlFactory = std::function<TControl*(TComponent* owner)>;

const std::map<std::string, TControlFactory>& ControlClasses() {
    static const std::map<std::string, TControlFactory> classes{
        {"TLabel", [](TComponent* o) -> TControl* { return new TLabel(o); }},
        {"TGroupBox", [](TComponent* o) -> TControl* { return new TGroupBox(o); }},
        {"TEdit", [](TComponent* o) -> TControl* { return new TEdit(o); }},
        {"TSpinEdit", [](TComponent* o) -> TControl* { return new TSpinEdit(o); }},
        {"TWEBLabel", [](TComponent* o) -> TControl* { return new TWEBLabel(o); }},
    };
    return classes;
}

bool IsEventName(const std::string& name) {
    return name.size() > 2 && name.compare(0, 2, "On") == 0 && name[2] >= 'A' && name[2] <= 'Z';
}

// The property with its value at the form's density: positions, sizes and
// font heights are given at 96 pixels per inch.
TPropertyDesc AtDensity(const TPropertyDesc& p, int density) {
    if (density == kDesignDensity || p.value.kind != TPropertyValue::Kind::Integer ||
        !IsScaledProperty(p.name))
        return p;
    const std::optional<int> scaled = ScaledValue(p.value.integer, density);
    if (!scaled) throw EDescriptionError(p.line, "'" + p.name + "' is out of range");
    TPropertyDesc result = p;
    result.value.integer = *scaled;
    return result;
}

void ApplyProperties(TForm& form, TControl& control, const TObjectDesc& desc) {
    for (const TPropertyDesc& p : desc.properties) {
        if (!IsEventName(p.name)) {
            const TPropertySetter set = control.Properties().Find(p.name);
            if (!set)
                throw EDescriptionError(p.line, "unknown property '" + p.name + "' of " +
                                                    control.ClassName());
            (*set)(control, AtDensity(p, form.PixelsPerInch));
            continue;
        }
        if (p.value.kind != TPropertyValue::Kind::Ident)
            throw EDescriptionError(p.line, "'" + p.name + "' needs the name of a handler");
        const auto handler = form.FindHandler(p.value.text);
        if (!handler)
            throw EDescriptionError(p.line,
                                    "no handler '" + p.value.text + "' in " + form.ClassName());
        switch (control.BindEvent(p.name, *handler)) {
        case TControl::BindResult::Bound:
            break;
        case TControl::BindResult::NoSuchEvent:
            throw EDescriptionError(p.line,
                                    "unknown event '" + p.name + "' of " + control.ClassName());
        case TControl::BindResult::WrongType:
            throw EDescriptionError(p.line,
                                    "handler '" + p.value.text + "' does not fit '" + p.name + "'");
        }
    }
}

void CreateChildren(TForm& form, TWinControl& parent, const TObjectDesc& desc) {
    for (const TObjectDesc& child : desc.children) {
        if (!parent.HoldsControls())
            throw EDescriptionError(child.line, std::string(parent.ClassName()) + " '" +
                                                    parent.Name + "' cannot hold controls");
        const auto factory = ControlClasses().find(child.className);
        if (factory == ControlClasses().end())
            throw EDescriptionError(child.line, "unknown class '" + child.className + "'");
        if (form.FindComponent(child.name))
            throw EDescriptionError(child.line, "a second control named '" + child.name + "'");
        TControl* control = factory->second(&form);
        control->Name = child.name;
        control->SetParent(&parent);
        ApplyProperties(form, *control, child);
        control->Loaded();
        if (auto* container = dynamic_cast<TWinControl*>(control))
            CreateChildren(form, *container, child);
        else if (!child.children.empty())
            throw EDescriptionError(child.children.front().line, std::string(control->ClassName()) +
                                                                     " '" + child.name +
                                                                     "' cannot hold controls");
    }
}

} // namespace

void TForm::LoadFromDescription(const std::string& description) {
    const TObjectDesc root = ParseDescription(description);
    if (root.className != ClassName())
        throw EDescriptionError(root.line, "the description is of class '" + root.className +
                                               "', not " + ClassName());
    Name = root.name;
    PixelsPerInch = SaneDensity(NativeForm().ScreenDensity());
    ApplyProperties(*this, *this, root);
    Loaded();
    CreateChildren(*this, *this, root);
}
