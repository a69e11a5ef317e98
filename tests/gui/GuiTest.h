// Drives shown forms through FLTK's own event dispatch: key presses with
// their key codes and text, pastes through the real clipboard, and clicks.
// Error boxes that open are copied (Ctrl+C) and dismissed (Enter) from
// inside their modal loop, and their texts kept for the test to check.
#pragma once

#include "FltkNative.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class GuiTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Shows a form as the application's main form.
    void ShowForm(TForm* form);

    template <class T = TControl> T& Control(const char* name) {
        auto* control = dynamic_cast<T*>(form_->FindComponent(name));
        if (!control) throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }

    // One key press: an FLTK key code, the text it types, shift state.
    void Key(int key, const std::string& text = "", int state = 0);
    void Enter() { Key(FL_Enter, "\r"); }
    void Tab(bool back = false) { Key(FL_Tab, "\t", back ? FL_SHIFT : 0); }
    void Ctrl(char letter) {
        Key(letter, std::string(1, static_cast<char>(letter & 0x1F)), FL_CTRL);
    }
    // Types each character as a key press.
    void Type(const std::string& text);
    // Puts TEXT on the clipboard and presses Ctrl+V.
    void Paste(const std::string& text);
    // What the clipboard holds.
    std::string Clipboard();
    // Presses and releases a mouse button at a point of the form.
    void Press(int x, int y, int button = 1);
    void Release(int x, int y, int button = 1);
    void Move(int x, int y);
    void Click(int x, int y, int button = 1) {
        Press(x, y, button);
        Release(x, y, button);
    }
    // Clicks a control a few pixels inside its top-left corner.
    void Click(TControl& control, int button = 1) {
        Click(control.FormLeft() + 3, control.FormTop() + 3, button);
    }
    // Lets FLTK process what is pending.
    void Pump();

    TWinControl* Focused() const { return form_->ActiveControl(); }
    // Which FLTK widget has the keyboard: it must agree with the form.
    bool HasNativeFocus(TWinControl& control) const;

    // Keys for the next popup menu that opens (else Escape leaves it), and
    // how many menus opened.
    std::vector<int> menuKeys;
    int menusSeen = 0;

    // The texts of the error boxes that opened, as Ctrl+C copied them.
    std::vector<std::string> errorBoxes;
    // The messages of those boxes (the middle part of the copied text).
    std::vector<std::string> ErrorMessages() const;

    TForm* form_ = nullptr;

private:
    static void WatchForBoxes(void* self);
    Fl_Window* Window() const;
};
