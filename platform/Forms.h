// The form (a top-level window holding controls) and the application object.
#pragma once

#include "Controls.h"
#include "Exception.h"
#include "Scale.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

class TForm : public TWinControl {
    CONTROL_CLASS(TForm)

public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    TForm* AsForm() override { return this; }

    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0;
    bool Sizeable = true;       // BorderStyle: bsSizeable or bsSingle
    bool MaximizeButton = true; // BorderIcons has biMaximize
    bool MinimizeButton = true; // BorderIcons has biMinimize
    // What the window's frame shows: a maximise button only on a frame that
    // can be resized.
    struct TFrameButtons {
        bool resizable, minimize, maximize;
    };
    TFrameButtons FrameButtons() const {
        return {Sizeable, MinimizeButton, Sizeable && MaximizeButton};
    }
    // The density the form is laid out at: the screen's, as the form is
    // created from its description.
    int PixelsPerInch = kDesignDensity;
    // Lays the form out again for a screen of DPI dots per inch: every
    // position, size and font height made anew from the lengths it was given
    // (TControl::ChangeScale), so that the form is what its description
    // gives at DPI whatever densities it went through; the window keeps its
    // place. False, and the form as it was, when a length would not fit at
    // that density.
    bool ChangeDensity(int dpi);

    TWinControl* ActiveControl() const { return active_; }
    // Moves the focus: the control that had it exits, the new one enters.
    void FocusControl(TWinControl* control, TFocusReason reason);
    // The next (or previous) control in tab order that has a tab stop.
    TWinControl* FindNextControl(TWinControl* from, bool forward);
    void SelectNext(TWinControl* from, bool forward);
    // Gives the native focus back to the active control after another
    // window had it; nothing enters or exits.
    void RestoreFocus();
    // The window got the input focus again (coming back from another
    // window): the control that had the focus gets it again. False when no
    // control had it, and the window does what it does by itself.
    bool WindowActivated();

    // Shows the window; the first control in tab order takes the focus.
    void Show();
    bool Visible() const;
    // A key that reached the window while no control had the focus.
    void KeyWithoutFocus(WORD key, TShiftState shift);

    // The handler of that name, for the description loader.
    virtual std::optional<TEventHandler> FindHandler(const std::string& name);

    bool HoldsControls() const override { return true; }
    std::string AccessibleName() const override { return Caption; }

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    TNativeForm& NativeForm() const { return static_cast<TNativeForm&>(*native_); }
    // Builds the form's controls from its window description.
    void LoadFromDescription(const std::string& description);
    // Gives the native part of every control on the form its properties
    // (bounds, font, text): each one's Loaded, parents first.
    void LoadControls();
    // Finds the control that a field of the form stands for.
    template <class T> void Field(T*& field, const char* name) {
        TComponent* component = FindComponent(name);
        field = ControlAs<T>(component ? component->AsControl() : nullptr);
        if (!field)
            throw Exception(std::string("the window description has no control '") + name +
                            "' of class " + T::Class().Name());
    }

private:
    TWinControl* active_ = nullptr;
};

// In the body of a form class that a window description is of: its
// descriptor, named after it, with no properties of its own.
#define FORM_CLASS(T)                                                                              \
public:                                                                                            \
    using TSelf = T;                                                                               \
    static const TControlClass& Class() {                                                          \
        static const TControlClass cls(#T, &TForm::Class(), nullptr, {});                          \
        return cls;                                                                                \
    }                                                                                              \
    const TControlClass& Descriptor() const override {                                             \
        return Class();                                                                            \
    }

// A form's handler table: names to methods.
template <class T>
using THandlerMethod =
    std::variant<void (T::*)(TObject*), void (T::*)(TObject*, WORD&, TShiftState),
                 void (T::*)(TObject*, char&)>;

template <class T> TEventHandler BindMethod(T* self, void (T::*method)(TObject*)) {
    return TNotifyEvent([self, method](TObject* sender) { (self->*method)(sender); });
}
template <class T>
TEventHandler BindMethod(T* self, void (T::*method)(TObject*, WORD&, TShiftState)) {
    return TKeyEvent([self, method](TObject* sender, WORD& key, TShiftState shift) {
        (self->*method)(sender, key, shift);
    });
}
template <class T> TEventHandler BindMethod(T* self, void (T::*method)(TObject*, char&)) {
    return TKeyPressEvent(
        [self, method](TObject* sender, char& key) { (self->*method)(sender, key); });
}

template <class T>
std::optional<TEventHandler> FindHandlerIn(const std::map<std::string, THandlerMethod<T>>& table,
                                           T* self, const std::string& name) {
    const auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return std::visit([self](auto method) { return BindMethod(self, method); }, it->second);
}

// The program's one application object: made by the entry point, on its
// stack, so that it and its forms end before main returns. While it lives,
// Application points to it.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Opens the display; ends the program with a message when there is none.
    void Initialize();
    // Names the taskbar button and captions the error report.
    std::string Title;
    // The program's icon, a PNG image, shown by the main form's window.
    void SetIcon(const unsigned char* png, std::size_t size);
    const unsigned char* IconData() const { return icon_; }
    std::size_t IconSize() const { return iconSize_; }

    template <class T> void CreateForm(T*& reference) {
        reference = new T(this);
        if (!mainForm_) mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }
    // A form that is destroyed stops being the main form.
    void FormDestroyed(TForm* form) {
        if (mainForm_ == form) mainForm_ = nullptr;
    }
    // Shows the main form and runs the message loop until it is closed.
    void Run();

    // The top-level error report: a modal box with the message.
    void ShowException(const std::string& message);

private:
    TForm* mainForm_ = nullptr;
    const unsigned char* icon_ = nullptr;
    std::size_t iconSize_ = 0;
};

extern TApplication* Application;
