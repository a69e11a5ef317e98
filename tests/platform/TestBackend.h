// A backend for the layer's rules with no toolkit and no display: each
// native part keeps its state in memory, and a test hands input to the rules
// the way a backend does (TEdit::KeyStroke, TEdit::Paste, TWEBLabel::MouseUp).
// What the desktop would show (boxes, menus, cursors, opened addresses) is
// recorded here, and the clipboard is a string.
#pragma once

#include "Forms.h"
#include "Native.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TTestDesktop {
    std::string clipboard;
    // What the next popup menus pick, first first; -1 when none is left.
    std::vector<int> menuPicks;
    // The captions of each menu shown, disabled ones in brackets.
    std::vector<std::vector<std::string>> menus;
    // For each menu shown, whether it was asked for by keyboard.
    std::vector<bool> menusByKeyboard;
    struct TBox {
        std::string caption, text, clipboard;
        TForm* owner;
        // The control that had the keyboard when the box opened.
        TControl* focusBefore;
        // The controls whose press had ended when the box opened.
        std::vector<TControl*> pressesEnded;
    };
    std::vector<TBox> boxes;
    std::vector<std::string> opened;
    std::vector<TCursor> cursors;
    // The controls told that their press ends, since the last box.
    std::vector<TControl*> pressesEnded;
    // The control whose native part has the keyboard.
    TControl* focus = nullptr;
    // The screen's density, in dots per inch.
    int density = 96;
    // Whether a native edit tells of its change as soon as its text is set,
    // as the system's edit on Windows does (FLTK's tells nothing).
    bool changeOnSetText = false;
    // Raster faces, by name, with the heights they come in; every other
    // face is an outline, drawn at any height.
    std::map<std::string, std::vector<int>> rasterFaces;
    // How wide a character of a face is at a pixel height, by name; 6 pixels
    // at any height in every other face.
    std::map<std::string, std::function<int(int)>> characterWidths;

    void Clear() { *this = TTestDesktop{}; }
};

TTestDesktop& Desktop();

// The native text and selection of an edit, as the test backend keeps them.
struct TTestEditState {
    std::string text;
    int anchor = 0, caret = 0;
};
TTestEditState& EditState(TEdit& edit);

// What the native part of a meter (TTestMeter) was told last; -1 before
// it was told anything.
struct TTestMeterState {
    int position = -1, maximum = -1;
};
TTestMeterState& MeterState(TControl& meter);

// One key press in EDIT: its virtual-key code, shift state and the text it
// types, as a backend reports it; keys the rules leave to the native edit
// (arrows, Home, End, Delete) move and delete as a native edit does.
void PressKey(TEdit& edit, WORD key, TShiftState shift = {}, const std::string& text = "");
// Types each character of TEXT as a key press.
void TypeText(TEdit& edit, const std::string& text);
// Puts TEXT on the clipboard and presses Ctrl+V.
void PasteText(TEdit& edit, const std::string& text);
