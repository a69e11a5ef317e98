// Builds a form from its window description: creates each control by its
// class name, applies each property by name and binds each event to the
// form's handler of the name given, all at the 96 pixels per inch that the
// description is laid out at; then scales the whole form to the screen's
// density once, and only then gives the native parts their properties.
#include "Forms.h"
#include "Scale.h"

#include <vector>

namespace {

// Each control made, with the description it came from.
using TMadeControls = std::vector<std::pair<const TControl*, const TObjectDesc*>>;

// The line of the description that gives the length: its property's, or
// the control's own when it has the length from elsewhere (its parent's font).
int LineOf(const EScaleOverflow& e, const TMadeControls& made) {
    for (const auto& [control, desc] : made) {
        if (control != &e.Control()) continue;
        for (const TPropertyDesc& p : desc->properties)
            if (p.name == e.Property()) return p.line;
        return desc->line;
    }
    return 0;
}

bool IsEventName(const std::string& name) {
    return name.size() > 2 && name.compare(0, 2, "On") == 0 && name[2] >= 'A' && name[2] <= 'Z';
}

void ApplyProperties(TForm& form, TControl& control, const TObjectDesc& desc) {
    for (const TPropertyDesc& p : desc.properties) {
        if (!IsEventName(p.name)) {
            const TPropertyEntry* property = control.Descriptor().FindProperty(p.name);
            if (!property)
                throw EDescriptionError(p.line, "unknown property '" + p.name + "' of " +
                                                    control.ClassName());
            property->set(control, p);
            continue;
        }
        if (p.value.kind != TPropertyValue::Kind::Ident)
            throw EDescriptionError(p.line, "'" + p.name + "' needs the name of a handler");
        const auto handler = form.FindHandler(p.value.text);
        if (!handler)
            throw EDescriptionError(p.line,
                                    "no handler '" + p.value.text + "' in " + form.ClassName());
        const TEventEntry* event = control.Descriptor().FindEvent(p.name);
        if (!event)
            throw EDescriptionError(p.line,
                                    "unknown event '" + p.name + "' of " + control.ClassName());
        if (!event->bind(control, *handler))
            throw EDescriptionError(p.line,
                                    "handler '" + p.value.text + "' does not fit '" + p.name + "'");
    }
}

void CreateChildren(TForm& form, TWinControl& parent, const TObjectDesc& desc,
                    TMadeControls& made) {
    for (const TObjectDesc& child : desc.children) {
        if (!parent.HoldsControls())
            throw EDescriptionError(child.line, std::string(parent.ClassName()) + " '" +
                                                    parent.Name + "' cannot hold controls");
        const TControlClass* cls = FindControlClass(child.className);
        if (!cls || !cls->Factory())
            throw EDescriptionError(child.line, "unknown class '" + child.className + "'");
        if (form.FindComponent(child.name))
            throw EDescriptionError(child.line, "a second control named '" + child.name + "'");
        TControl* control = cls->Factory()(&form);
        if (&control->Descriptor() != cls)
            throw EDescriptionError(child.line, "class '" + child.className +
                                                    "' does not report its own descriptor");
        made.emplace_back(control, &child);
        control->Name = child.name;
        control->SetParent(&parent);
        ApplyProperties(form, *control, child);
        if (TWinControl* container = control->AsWinControl())
            CreateChildren(form, *container, child, made);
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
    TMadeControls made{{this, &root}};
    ApplyProperties(*this, *this, root);
    CreateChildren(*this, *this, root, made);
    try {
        ChangeScale(PixelsPerInch, kDesignDensity);
    } catch (const EScaleOverflow& e) {
        throw EDescriptionError(LineOf(e, made), e.what());
    }
    Loaded();
    LoadControls();
}
