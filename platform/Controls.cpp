#include "Controls.h"

#include "Forms.h"

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (widget_) DestroyNative();
}

TForm* TControl::Form() {
    TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return dynamic_cast<TForm*>(c);
}

void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    parent->controls_.push_back(this);
    if (ParentFont) Font = parent->Font;
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
        self->TabOrder =
            static_cast<int>(std::count_if(
                parent->controls_.begin(), parent->controls_.end(),
                [](TControl* c) { return dynamic_cast<TWinControl*>(c) != nullptr; })) -
            1;
    }
    AttachNative();
}

int TControl::FormLeft() const {
    return parent_ && parent_->parent_ ? parent_->FormLeft() + Left : Left;
}
int TControl::FormTop() const {
    return parent_ && parent_->parent_ ? parent_->FormTop() + Top : Top;
}

bool TControl::SetProperty(const TPropertyDesc& p) {
    const std::string& n = p.name;
    if (n == "Left")
        Left = PropertyInt(p);
    else if (n == "Top")
        Top = PropertyInt(p);
    else if (n == "Width")
        Width = PropertyInt(p);
    else if (n == "Height")
        Height = PropertyInt(p);
    else if (n == "Color")
        Color = PropertyColor(p);
    else if (n == "ParentFont") {
        ParentFont = PropertyBool(p);
        if (ParentFont && parent_) Font = parent_->Font;
    } else if (SetFontProperty(Font, p))
        ParentFont = false;
    else
        return false;
    return true;
}

TControl::BindResult TControl::BindEvent(const std::string&, const TEventHandler&) {
    return BindResult::NoSuchEvent;
}

void TControl::ReportException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(e.what());
    } catch (...) {
        Application->ShowException("Unknown error");
    }
}

void TWinControl::SetFocus() {
    if (TForm* form = Form()) form->FocusControl(this, TFocusReason::Code);
}

bool TWinControl::SetProperty(const TPropertyDesc& p) {
    if (p.name == "TabOrder")
        TabOrder = PropertyInt(p);
    else if (p.name == "TabStop")
        TabStop = PropertyBool(p);
    else
        return TControl::SetProperty(p);
    return true;
}

int PropertyInt(const TPropertyDesc& p) {
    if (p.value.kind != TPropertyValue::Kind::Integer)
        throw EDescriptionError(p.line, "'" + p.name + "' needs a number");
    if (p.value.integer < -2147483648LL || p.value.integer > 2147483647LL)
        throw EDescriptionError(p.line, "'" + p.name + "' is out of range");
    return static_cast<int>(p.value.integer);
}

std::string PropertyText(const TPropertyDesc& p) {
    if (p.value.kind != TPropertyValue::Kind::Text)
        throw EDescriptionError(p.line, "'" + p.name + "' needs a quoted text");
    return p.value.text;
}

bool PropertyBool(const TPropertyDesc& p) {
    if (p.value.kind == TPropertyValue::Kind::Ident) {
        if (p.value.text == "True") return true;
        if (p.value.text == "False") return false;
    }
    throw EDescriptionError(p.line, "'" + p.name + "' needs True or False");
}

TColor PropertyColor(const TPropertyDesc& p) {
    if (p.value.kind == TPropertyValue::Kind::Ident)
        if (auto color = ColorFromIdent(p.value.text)) return *color;
    throw EDescriptionError(p.line, "'" + p.name + "' needs a colour such as clGreen");
}

bool SetFontProperty(TFont& font, const TPropertyDesc& p) {
    if (p.name == "Font.Name")
        font.Name = PropertyText(p);
    else if (p.name == "Font.Height")
        font.Height = PropertyInt(p);
    else if (p.name == "Font.Color")
        font.Color = PropertyColor(p);
    else if (p.name == "Font.Style") {
        if (p.value.kind != TPropertyValue::Kind::Set)
            throw EDescriptionError(p.line, "'Font.Style' needs a set such as [fsBold]");
        font.Bold = font.Underline = false;
        for (const std::string& style : p.value.set) {
            if (style == "fsBold")
                font.Bold = true;
            else if (style == "fsUnderline")
                font.Underline = true;
            else
                throw EDescriptionError(p.line, "unknown font style '" + style + "'");
        }
    } else
        return false;
    return true;
}
