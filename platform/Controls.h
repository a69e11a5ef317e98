// Controls: the base of everything on a form, and the controls that can hold
// the focus and other controls.
//
// The classes here keep the layer's rules (focus, tab order, events); what
// touches the native toolkit is in the backend's files (fltk/).
#pragma once

#include "Classes.h"
#include "FormDescription.h"
#include "Graphics.h"
#include "NativeTypes.h" // the backend's: TNativeWidget, TNativeContainer

#include <string>
#include <variant>
#include <vector>

class TWinControl;
class TForm;

// A handler of the form, as the window description binds it to an event.
using TEventHandler = std::variant<TNotifyEvent, TKeyEvent, TKeyPressEvent>;

// How the focus came to a control: by code (SetFocus), by Tab, or by the mouse.
enum class TFocusReason { Code, Tab, Mouse };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    virtual const char* ClassName() const = 0;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form that holds this control (itself for a form).
    TForm* Form();

    int Left = 0, Top = 0, Width = 0, Height = 0;
    TColor Color = clBtnFace;
    TFont Font;
    bool ParentFont = true;

    // Applies one property of the description; false if it has no such one.
    virtual bool SetProperty(const TPropertyDesc& property);
    enum class BindResult { Bound, NoSuchEvent, WrongType };
    virtual BindResult BindEvent(const std::string& event, const TEventHandler& handler);
    // Called once all of the control's description is applied.
    virtual void Loaded();

    // Position relative to the form's client area.
    int FormLeft() const;
    int FormTop() const;

    TNativeWidget* Widget() const { return widget_; }

protected:
    // Calls an event handler; an error that leaves it goes to the
    // application's error report and the program goes on.
    template <class Handler, class... Args> void Fire(const Handler& handler, Args&&... args);
    static void ReportException();
    // Backend: adds the native widget to the parent's container; destroys it.
    void AttachNative();
    void DestroyNative();

    TNativeWidget* widget_ = nullptr; // owned; made by the derived class
    TWinControl* parent_ = nullptr;
};

template <class Handler, class... Args>
void TControl::Fire(const Handler& handler, Args&&... args) {
    if (!handler) return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        ReportException();
    }
}

class TWinControl : public TControl {
public:
    using TControl::TControl;

    int TabOrder = 0;
    bool TabStop = false;
    const std::vector<TControl*>& Controls() const { return controls_; }

    virtual bool CanFocus() const { return true; }
    // Gives this control the focus, as code does.
    void SetFocus();

    bool SetProperty(const TPropertyDesc& property) override;

    // The form moves the focus and calls these.
    virtual void DoEnter(TFocusReason) {}
    virtual void DoExit() {}
    // Gives the native focus to the control, without entering it.
    virtual void NativeFocus();
    // Where child controls' native widgets go.
    virtual TNativeContainer* Container() { return nullptr; }

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

// Helpers for SetProperty overrides: the value in the wanted form, or a
// description error naming the property.
int PropertyInt(const TPropertyDesc& property);
std::string PropertyText(const TPropertyDesc& property);
bool PropertyBool(const TPropertyDesc& property);
TColor PropertyColor(const TPropertyDesc& property);
// Font.Name, Font.Height, Font.Color, Font.Style; false for another name.
bool SetFontProperty(TFont& font, const TPropertyDesc& property);
