// A shown form of the layer's tests, on the in-process test backend, and
// input for the control that has the focus.
#pragma once

#include "StdCtrls.h"
#include "TestBackend.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

inline TShiftState With(bool shift, bool ctrl = false) {
    TShiftState state;
    state.Shift = shift;
    state.Ctrl = ctrl;
    return state;
}

// A shown form of class T.
template <class T> class LayerTest : public testing::Test {
protected:
    void SetUp() override {
        Desktop().Clear();
        Application->Title = "Nimbrel";
        Application->CreateForm(form);
        form_ = form;
        form->Show();
    }
    void TearDown() override { delete form; }
    // The control that has the focus, as an edit.
    TEdit& Focused() {
        auto* edit = dynamic_cast<TEdit*>(form_->ActiveControl());
        if (!edit) throw std::runtime_error("no edit has the focus");
        return *edit;
    }
    std::string FocusedName() { return form_->ActiveControl()->Name; }
    void Key(WORD key, TShiftState shift = {}) {
        PressKey(Focused(), key, shift, key == vkReturn ? "\r" : key == vkTab ? "\t" : "");
    }
    void Type(const std::string& text) { TypeText(Focused(), text); }
    void Paste(const std::string& text) { PasteText(Focused(), text); }
    T* form = nullptr;
    TForm* form_ = nullptr;
};
