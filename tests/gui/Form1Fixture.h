// The converter's main window, shown for each test.
#pragma once

#include "GuiTest.h"
#include "Unit1.h"

class Form1Test : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Application->CreateForm(form);
        ShowForm(form);
    }
    // Enters a field from code (selecting its text) and types over it.
    void Retype(TEdit& field, const std::string& text) {
        field.SetFocus();
        field.SelectAll();
        Type(text);
    }
    TForm1* form = nullptr;
};
