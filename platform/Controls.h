// Controls: the base of everything on a form, and the controls that can hold
// the focus and other controls.
//
// The classes here keep the layer's rules (focus, tab order, events); what
// touches the toolkit is behind the native interfaces of Native.h.
#pragma once

#include "Accessibility.h"
#include "Classes.h"
#include "ControlClass.h"
#include "Exception.h"
#include "Graphics.h"
#include "Native.h"
#include "Properties.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TWinControl;
class TForm;

// How the focus came to a control: by code (SetFocus), by Tab, or by the mouse.
enum class TFocusReason { Code, Tab, Mouse };

// A length as it was given, which every density's value of it is made
// from: the description's (at 96 pixels per inch) or, where a program set
// it while the form was shown, the value it set (at the form's density
// then); and the value the density made of it last. A density of 0: not
// laid out by a density yet.
struct TGivenLength {
    int value = 0;
    int density = 0;
    int laidOut = 0;
};

// A length of a control that follows the screen's density, with the name of
// the property that sets it and the length it was given.
struct TScaledLength {
    TControl* control;
    const char* property;
    int* value;
    TGivenLength* given;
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

    // The class's descriptor (CONTROL_CLASS gives it) and its name.
    virtual const TControlClass& Descriptor() const = 0;
    static const TControlClass& Class();
    const char* ClassName() const { return Descriptor().Name(); }
    TControl* AsControl() override { return this; }
    // The control as a windowed control, or as a form; nullptr if it is not one.
    virtual TWinControl* AsWinControl() { return nullptr; }
    const TWinControl* AsWinControl() const { return const_cast<TControl*>(this)->AsWinControl(); }
    virtual TForm* AsForm() { return nullptr; }

    TWinControl* Parent() const { return parent_; }
    // Puts the control into PARENT, where its native part is made.
    void SetParent(TWinControl* parent);
    // The form that holds this control (itself for a form).
    TForm* Form();

    int Left = 0, Top = 0, Width = 0, Height = 0;
    TColor Color = clBtnFace;
    TFont Font;
    bool ParentFont = true;

    // Called once all of the control's description is applied.
    virtual void Loaded();
    // A modal box is opening: a press of the mouse on this control or on
    // one inside it ends, as if the button had been let go outside it.
    virtual void PressInterrupted();

    // What a screen reader is told: the control's role (its kind's, as its
    // descriptor gives it), its name (a field's comes from its describing
    // label), and the peer it asks for the rest.
    TAccessibleRole AccessibleRole() const { return Descriptor().Kind().role; }
    virtual std::string AccessibleName() const { return FieldName(*this); }
    virtual std::unique_ptr<TAccessiblePeer> CreateAccessiblePeer();

    // Position relative to the form's client area.
    int FormLeft() const;
    int FormTop() const;

    // A length given at 96 pixels per inch, at the density of the form.
    int Scaled(int length);
    // The width of the control's lines (a frame, an underline, a focus
    // mark): one pixel at 96 per inch, scaled, never less than one.
    int LineWidth() { return Scaled(1) > 1 ? Scaled(1) : 1; }
    // Lays the control and the controls inside it out at DPI dots per inch,
    // their lengths being at CURRENT now: once as the form is created (from
    // the 96 pixels per inch of its description to the screen's density),
    // and when it moves to a screen of another density. Each length is made
    // from the length it was given, never from its value at the density
    // before, so that no rounding adds up over a chain of densities: a
    // control at DPI is what its description gives at DPI, however many
    // densities the form went through. A length that a program set since
    // the density last laid it out (its value is not what the density made
    // of it) is taken as given at CURRENT: it is kept as set while the
    // density stays, and any density is made from it, so that coming back
    // to CURRENT gives it again exactly (the size a label takes from its
    // text is one, measured again at each density). The lengths are the
    // length properties of each one's class (its descriptor's). All or
    // nothing: when one would not fit an int, nothing changes and
    // EScaleOverflow names it.
    void ChangeScale(int dpi, int current);
    // The length PROPERTY names as it was given at 96 pixels per inch (the
    // description's, or one set while the form was there); nothing where it
    // was given at another density, or is not laid out yet.
    std::optional<int> GivenAtDesignDensity(const char* property) const;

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

private:
    // The lengths of the control and of every control inside it, parents
    // first.
    void CollectLengths(std::vector<TScaledLength>& lengths);
    // Each length's given length, in the order of the descriptor's Lengths().
    std::vector<TGivenLength> given_;
};

// CONTROL as a T, when its class is T or derives from it, as its descriptor
// tells; nullptr otherwise. How the rules ask whether a control is of a
// kind: nothing else casts a control to its class.
template <class T> T* ControlAs(TControl* control) {
    if (!control || !control->Descriptor().InheritsFrom(T::Class())) return nullptr;
    return static_cast<T*>(control);
}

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
    CONTROL_CLASS(TWinControl)

public:
    using TControl::TControl;
    TWinControl* AsWinControl() override { return this; }

    int TabOrder = 0;
    bool TabStop = false;
    const std::vector<TControl*>& Controls() const { return controls_; }

    virtual bool CanFocus() const { return true; }
    // Gives this control the focus, as code does.
    void SetFocus();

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
