// The seam between the layer's rules and a toolkit. A backend gives each
// control kind its native part through one small interface below, made by
// the backend's Make... functions; the rules reach the toolkit only through
// these. A native part creates, places and draws its control, reads and
// writes its text and selection, and hands the toolkit's input to the
// control's rules (TEdit::KeyDown, TEdit::Paste, TWEBLabel::MouseUp...).
#pragma once

#include "Graphics.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class TControl;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TSpinEdit;
class TWEBLabel;

// Every control's native part.
class TNativeControl {
public:
    virtual ~TNativeControl() = default;
    // Shows what the control's description set: place, size, colours, font,
    // caption. Called once the description is applied.
    virtual void Loaded() = 0;
    // Gives the control the keyboard focus (controls that can hold it).
    virtual void Focus() {}
    // A modal box is opening: a mouse press on the control ends here, as a
    // release would end it (the capture let go, the repeat stopped, the
    // control drawn raised now), and nothing of it goes on once the box
    // has closed.
    virtual void EndPress() {}
};

enum class TCursor { Default, Hand, Wait };

// A label or a link. With AutoSize, the native part measures the caption in
// its font once it can (TLabel::TextMeasured).
class TNativeLabel : public TNativeControl {
public:
    // The pointer's shape over the form (links).
    virtual void SetCursor(TCursor) {}
};

struct TMenuChoice {
    std::string caption;
    bool enabled;
    bool separatorBefore;
};

// A single-line edit; for a spin box, also its up and down buttons.
// Offsets are bytes into the UTF-8 text.
class TNativeEdit : public TNativeControl {
public:
    virtual std::string Text() const = 0;
    // Sets the text; the caret goes to the start. No event.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // The selection's ends, START <= END.
    struct TSelection {
        int start = 0, end = 0;
    };
    virtual TSelection Selection() const = 0;
    // Where the caret is: one end of the selection.
    virtual int Caret() const = 0;
    // Selects START ... END with the caret at END.
    virtual void Select(int start, int end) = 0;
    // Replaces the selection with TEXT; the caret goes after it.
    virtual void ReplaceSelection(const std::string& text) = 0;
    // Deletes the selection, or the character before the caret.
    virtual void Backspace() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Fetches the clipboard's text and hands it to TEdit::Paste, now or
    // once it arrives.
    virtual void RequestPaste() = 0;
    virtual bool ClipboardHasText() const = 0;
    // Shows a menu at the pointer, or below the edit when it was asked for
    // by keyboard; the index picked, or -1.
    virtual int PopupMenu(const std::vector<TMenuChoice>& choices, bool byKeyboard) = 0;
    // How wide a text may be, in pixels, to show whole without scrolling.
    virtual int TextAreaWidth() const = 0;
    // Where the character at byte BYTE is drawn, relative to the control's
    // left-top corner (empty where the backend does not tell: a screen
    // reader then has no extents); the byte of the character whose cell
    // holds the point X, Y (relative likewise), or -1 if none does.
    virtual TRect CharacterBox(int /*byte*/) const { return {}; }
    virtual int OffsetAt(int /*x*/, int /*y*/) const { return -1; }
};

// A level from 0 to a maximum, shown as a bar. Only the tests' kind
// TTestMeter (tests/platform/TestMeter.h) has one.
class TNativeMeter : public TNativeControl {
public:
    virtual void SetPosition(int position, int maximum) = 0;
};

class TNativeForm : public TNativeControl {
public:
    // The density of the screen that the window is on, in dots per inch.
    virtual int ScreenDensity() const { return 96; }
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
};

// The backend's makers. A child's native part goes inside its parent's.
std::unique_ptr<TNativeForm> MakeNativeForm(TForm& form);
std::unique_ptr<TNativeControl> MakeNativeGroupBox(TGroupBox& box, TNativeControl& parent);
std::unique_ptr<TNativeLabel> MakeNativeLabel(TLabel& label, TNativeControl& parent);
std::unique_ptr<TNativeLabel> MakeNativeLink(TWEBLabel& link, TNativeControl& parent);
std::unique_ptr<TNativeEdit> MakeNativeEdit(TEdit& edit, TNativeControl& parent);
std::unique_ptr<TNativeEdit> MakeNativeSpin(TSpinEdit& spin, TNativeControl& parent);
// METER is the tests' TTestMeter: its native part is placed as any control's
// and told its position by the class.
std::unique_ptr<TNativeMeter> MakeNativeMeter(TControl& meter, TNativeControl& parent);

// The application's native side.
// Connects to the display; ends the program with a message when there is none.
void NativeInitialize();
// The message loop begins for the main form MAIN, shown with its focus set,
// and ends.
void NativeLoopBegins(TForm& main);
void NativeLoopEnds();
// Waits for events and handles them; false once the loop is to end.
bool NativeProcessEvents();
// A modal box with the stop icon, TEXT and an OK button, owned by OWNER (or
// nullptr); Ctrl+C in it copies CLIPBOARD.
void NativeMessageBox(const std::string& caption, const std::string& text,
                      const std::string& clipboard, TForm* owner);
// Asks the desktop to open ADDRESS (a web page, or a new mail for a
// "mailto:" address). Returns false if the request could not be made.
bool OpenAddress(const std::string& address);
