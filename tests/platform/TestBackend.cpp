/*
 * Plays the windowing system inside the test process: native parts keep text, selection, meter
 * position and visibility in plain members, and what would reach the desktop is noted in the one
 * record behind Desktop(). The MakeNative functions give each control its part. A key goes from
 * PressKey to the edit's KeyStroke, comes back to the part's DefaultKey only when the rules leave
 * it to the native side, and ends with SyncChange. The record outlives the forms, so a test has to
 * clear it before it starts, as LayerTest does.
 */
#include "TestBackend.h"

#include "Accessibility.h"

#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <algorithm>

TTestDesktop& Desktop() {
    static TTestDesktop desktop;
    return desktop;
}

namespace {

class TTestControl : public TNativeControl {
public:
    explicit TTestControl(TControl& control) : control_(control) {}
    void Loaded() override {}
    void Focus() override { Desktop().focus = &control_; }
    void EndPress() override { Desktop().pressesEnded.push_back(&control_); }

protected:
    TControl& control_;
};

// Serves plain labels and links alike.
class TTestLabel : public TNativeLabel {
public:
    explicit TTestLabel(TLabel& label) : label_(label) {}
    void EndPress() override { Desktop().pressesEnded.push_back(&label_); }
    // Its text is as wide as TextWidth makes it, and 13 pixels high.
    void Loaded() override {
        // "Near:" in a face without a width of its own measures 5 * 6 = 30 by 13.
        label_.TextMeasured(TextWidth(label_.DrawFont(), label_.Caption), 13);
    }
    void SetCursor(TCursor cursor) override { Desktop().cursors.push_back(cursor); }

private:
    TLabel& label_;
};

// Anchor and caret are byte offsets into UTF-8 text and must stay between 0 and its size; the
// anchor may lie after the caret.
class TTestEdit : public TNativeEdit {
public:
    explicit TTestEdit(TEdit& edit) : edit_(edit) {}
    void Loaded() override {}
    void Focus() override { Desktop().focus = &edit_; }
    void EndPress() override { Desktop().pressesEnded.push_back(&edit_); }
    std::string Text() const override { return state.text; }
    // The offsets go back to 0 since the old ones could lie past the end of the new text. With
    // changeOnSetText the edit hears of the change while still inside this call, as from a toolkit
    // that also signals text set by code.
    void SetText(const std::string& text) override {
        state.text = text;
        state.anchor = state.caret = 0;
        if (Desktop().changeOnSetText) edit_.SyncChange();
    }
    // Nothing to keep: DefaultKey asks the edit itself.
    void SetReadOnly(bool) override {}
    TSelection Selection() const override {
        return {std::min(state.anchor, state.caret), std::max(state.anchor, state.caret)};
    }
    void Select(int start, int end) override {
        state.anchor = start;
        state.caret = end;
    }
    int Caret() const override { return state.caret; }
    // With "abcd", anchor 3 and caret 1, inserting "x" gives "axd" with the caret at 2. It reports
    // no change itself; PressKey does that afterwards.
    void ReplaceSelection(const std::string& text) override {
        const TSelection s = Selection();
        const auto start = static_cast<std::size_t>(s.start), end = static_cast<std::size_t>(s.end);
        state.text = state.text.substr(0, start) + text + state.text.substr(end);
        state.anchor = state.caret = s.start + static_cast<int>(text.size());
    }
    // Without a selection, the anchor first moves back over one whole character, so both bytes of
    // U+00E9 go together. At offset 0 nothing is removed.
    void Backspace() override {
        if (state.anchor == state.caret && state.caret > 0)
            state.anchor = PreviousChar(state.caret);
        ReplaceSelection("");
    }
    void CopyToClipboard(const std::string& text) override { Desktop().clipboard = text; }
    // The paste is finished before this returns.
    void RequestPaste() override { edit_.Paste(Desktop().clipboard); }
    bool ClipboardHasText() const override { return !Desktop().clipboard.empty(); }
    // Answers with the next index from menuPicks, or -1 (nothing chosen) when none is left. The
    // pick is not checked, so a test can choose a disabled entry.
    int PopupMenu(const std::vector<TMenuChoice>& choices, bool byKeyboard) override {
        std::vector<std::string> captions;
        for (const TMenuChoice& c : choices)
            captions.push_back(c.enabled ? c.caption : "[" + c.caption + "]");
        Desktop().menusByKeyboard.push_back(byKeyboard);
        Desktop().menus.push_back(captions);
        auto& picks = Desktop().menuPicks;
        if (picks.empty()) return -1;
        const int pick = picks.front();
        picks.erase(picks.begin());
        return pick;
    }

    int TextAreaWidth() const override { return edit_.Width; }

    // What a native edit does with the keys the rules leave to it.
    void DefaultKey(WORD key) {
        const int size = static_cast<int>(state.text.size());
        switch (key) {
        case vkLeft:
            // A selection is left at its edge without a further step: with 1 to 3 selected, Left
            // goes to 1 and Right to 3.
            state.caret = state.anchor != state.caret ? std::min(state.anchor, state.caret)
                                                      : std::max(PreviousChar(state.caret), 0);
            break;
        case vkRight:
            state.caret = state.anchor != state.caret ? std::max(state.anchor, state.caret)
                                                      : std::min(NextChar(state.caret), size);
            break;
        case vkHome:
            state.caret = 0;
            break;
        case vkEnd:
            state.caret = size;
            break;
        case vkDelete:
            if (edit_.ReadOnly()) return;
            // At the end of the text NextChar stays put, so the selection remains empty and
            // nothing is deleted.
            if (state.anchor == state.caret) state.anchor = NextChar(state.caret);
            ReplaceSelection("");
            return;
        default:
            return;
        }
        state.anchor = state.caret;
    }

    TTestEditState state;

private:
    // Steps back at least one byte, then on over UTF-8 continuation bytes (10xxxxxx). At 0 it
    // stays.
    int PreviousChar(int at) const {
        while (at > 0 && (static_cast<unsigned char>(state.text[static_cast<std::size_t>(--at)]) &
                          0xC0) == 0x80) {
        }
        return at;
    }
    // The loop may read the text at its size, where a const string yields a zero byte; that is no
    // continuation byte, so the walk ends there.
    int NextChar(int at) const {
        const int size = static_cast<int>(state.text.size());
        while (at < size &&
               (static_cast<unsigned char>(state.text[static_cast<std::size_t>(++at)]) & 0xC0) ==
                   0x80) {
        }
        return std::min(at, size);
    }
    TEdit& edit_;
};

class TTestMeterPart : public TNativeMeter {
public:
    void Loaded() override {}
    void SetPosition(int position, int maximum) override { state = {position, maximum}; }
    TTestMeterState state;
};

class TTestForm : public TNativeForm {
public:
    void Loaded() override {}
    // Read from the record at each call, so a test can change the density of a form that already
    // exists.
    int ScreenDensity() const override { return Desktop().density; }
    void Show() override { shown_ = true; }
    void Hide() override { shown_ = false; }
    bool Visible() const override { return shown_; }

private:
    bool shown_ = false;
};

// Gives virtual-key codes, not characters: '-' and '.' are 45 and 46, which as keys would be
// Insert and Delete. Both cases of a letter share one key; TypeText adds the Shift.
WORD KeyOfChar(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<WORD>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<WORD>(c);
    switch (c) {
    case '+':
        return 0xBB;
    case '-':
        return 0xBD;
    case '.':
        return 0xBE;
    default:
        return 0xFF;
    }
}

} // namespace

// The cast is unchecked and holds for edits and spin boxes, whose parts are both TTestEdit. The
// reference ends with the part.
TTestEditState& EditState(TEdit& edit) {
    return static_cast<TTestEdit&>(*edit.Native()).state;
}

// Only for a control whose part came from MakeNativeMeter; any other makes the cast undefined.
TTestMeterState& MeterState(TControl& meter) {
    return static_cast<TTestMeterPart&>(*meter.Native()).state;
}

// SyncChange comes last, also after a consumed key, so handlers hear of a change once the text is
// final.
void PressKey(TEdit& edit, WORD key, TShiftState shift, const std::string& text) {
    auto& native = static_cast<TTestEdit&>(*edit.Native());
    if (edit.KeyStroke(key, shift, text) == TEdit::TKeyDownResult::Native) native.DefaultKey(key);
    edit.SyncChange();
}

// Sends one stroke per byte, so a character beyond ASCII would arrive in pieces; PasteText
// delivers it whole.
void TypeText(TEdit& edit, const std::string& text) {
    for (const char c : text) {
        TShiftState shift;
        shift.Shift = (c >= 'A' && c <= 'Z') || c == '+';
        PressKey(edit, KeyOfChar(c), shift, std::string(1, c));
    }
}

// Takes the same way as a user's Ctrl+V, including the control character that it types, so key
// handlers and the read-only rule apply. The text stays on the clipboard.
void PasteText(TEdit& edit, const std::string& text) {
    Desktop().clipboard = text;
    TShiftState ctrl;
    ctrl.Ctrl = true;
    PressKey(edit, 'V', ctrl, "\x16");
}

std::unique_ptr<TNativeForm> MakeNativeForm(TForm&) {
    return std::make_unique<TTestForm>();
}
std::unique_ptr<TNativeControl> MakeNativeGroupBox(TGroupBox& box, TNativeControl&) {
    return std::make_unique<TTestControl>(box);
}
std::unique_ptr<TNativeLabel> MakeNativeLabel(TLabel& label, TNativeControl&) {
    return std::make_unique<TTestLabel>(label);
}
std::unique_ptr<TNativeLabel> MakeNativeLink(TWEBLabel& link, TNativeControl&) {
    return std::make_unique<TTestLabel>(link);
}
std::unique_ptr<TNativeEdit> MakeNativeEdit(TEdit& edit, TNativeControl&) {
    return std::make_unique<TTestEdit>(edit);
}
std::unique_ptr<TNativeEdit> MakeNativeSpin(TSpinEdit& spin, TNativeControl&) {
    return std::make_unique<TTestEdit>(spin);
}
std::unique_ptr<TNativeMeter> MakeNativeMeter(TControl&, TNativeControl&) {
    return std::make_unique<TTestMeterPart>();
}

// Counts bytes, not characters: U+00E9 is two wide.
int TextWidth(const TFont& font, const std::string& text) {
    const auto face = Desktop().characterWidths.find(font.Name);
    const int character =
        face == Desktop().characterWidths.end() ? 6 : face->second(font.PixelSize());
    return character * static_cast<int>(text.size());
}

// A face not listed counts as scalable and has every height; a listed one has just its exact pixel
// sizes.
bool FaceHasHeight(const TFont& font) {
    const auto face = Desktop().rasterFaces.find(font.Name);
    if (face == Desktop().rasterFaces.end()) return true;
    return std::find(face->second.begin(), face->second.end(), font.PixelSize()) !=
           face->second.end();
}

void NativeInitialize() {}
void NativeLoopBegins(TForm&) {}
void NativeLoopEnds() {}

bool NativeProcessEvents() {
    return false;
}

void NativeMessageBox(const std::string& caption, const std::string& text,
                      const std::string& clipboard, TForm* owner) {
    // Focus and ended presses are copied before they are reset, so each box shows the state it
    // opened in and only the presses ended since the box before. The call returns at once and does
    // not restore the focus.
    Desktop().boxes.push_back(
        {caption, text, clipboard, owner, Desktop().focus, Desktop().pressesEnded});
    Desktop().pressesEnded.clear();
    // The box has the keyboard while it is open.
    Desktop().focus = nullptr;
}

// Notes the address and reports success; no browser starts.
bool OpenAddress(const std::string& address) {
    Desktop().opened.push_back(address);
    return true;
}
