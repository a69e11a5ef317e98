// Controls: the base of everything on a form, and the controls that can hold
// the focus and other controls.
//
// The classes here keep the layer's rules (focus, tab order, events); what
// touches the toolkit is behind the native interfaces of Native.h.
#pragma once

#include "Classes.h"
#include "Exception.h"
#include "Graphics.h"
#include "Native.h"
#include "Properties.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class TWinControl;
class TForm;

// A handler of the form, as the window description binds it to an event.
using TEventHandler = std::variant<TNotifyEvent, TKeyEvent, TKeyPressEvent>;

// How the focus came to a control: by code (SetFocus), by Tab, or by the mouse.
enum class TFocusReason { Code, Tab, Mouse };

// A length of a control that follows the screen's density, with the name of
// the property that sets it.
struct TScaledLength {
    TControl* control;
    const char* property;
    int* value;
};

// A length that the density would take out of an int.
class EScaleOverflow : public Exception {
public:
    explicit EScaleOverflow(const TScaledLength& length);
    const TControl& Control() const { return *control_; }
    const char* Property() const { return property_; }

private:
    const TControl* control_;
    const char* property_;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    virtual const char* ClassName() const = 0;

    TWinControl* Parent() const { return parent_; }
    // Puts the control into PARENT, where its native part is made.
    void SetParent(TWinControl* parent);
    // The form that holds this control (itself for a form).
    TForm* Form();

    int Left = 0, Top = 0, Width = 0, Height = 0;
    TColor Color = clBtnFace;
    TFont Font;
    bool ParentFont = true;

    // The properties a window description may set.
    static const TPropertyTable& ClassProperties();
    virtual const TPropertyTable& Properties() const { return ClassProperties(); }
    enum class BindResult { Bound, NoSuchEvent, WrongType };
    virtual BindResult BindEvent(const std::string& event, const TEventHandler& handler);
    // Called once all of the control's description is applied.
    virtual void Loaded();

    // Position relative to the form's client area.
    int FormLeft() const;
    int FormTop() const;

    // A length given at 96 pixels per inch, at the density of the form.
    int Scaled(int length);
    // Multiplies every length of the control and of the controls inside it
    // by M / D: once as the form is created (from the 96 pixels per inch of
    // its description to the screen's density), and when it moves to a
    // screen of another density. All or nothing: when one would not fit an
    // int, nothing changes and EScaleOverflow names it.
    void ChangeScale(int m, int d);
    // The lengths of this control that follow the density: its position,
    // size and font height. A class with a length property of its own adds
    // it here, and the density scales it with the rest.
    virtual void ScaledLengths(std::vector<TScaledLength>& lengths);

    TNativeControl* Native() const { return native_.get(); }

protected:
    // Calls an event handler; an error that leaves it goes to the
    // application's error report and the program goes on.
    template <class Handler, class... Args> void Fire(const Handler& handler, Args&&... args);
    static void ReportException();
    // Makes the control's native part inside its parent's.
    virtual std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) = 0;

    std::unique_ptr<TNativeControl> native_;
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

    static const TPropertyTable& ClassProperties();
    const TPropertyTable& Properties() const override { return ClassProperties(); }

    // The form moves the focus and calls these.
    virtual void DoEnter(TFocusReason) {}
    virtual void DoExit() {}
    // Gives the native focus to the control, without entering it.
    void NativeFocus();
    // Whether child controls may be put into this one.
    virtual bool HoldsControls() const { return false; }

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};
