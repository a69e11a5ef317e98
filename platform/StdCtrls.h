// Labels, group boxes and single-line edits.
#pragma once

#include "Controls.h"
#include "EditUndo.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A line of text, or a wrapped block with WordWrap. With AutoSize (the
// default) a line takes the size of its text.
class TLabel : public TControl {
    CONTROL_CLASS(TLabel)

public:
    using TControl::TControl;
    std::string Caption;
    bool AutoSize = true;
    bool WordWrap = false;
    std::string AccessibleName() const override { return Caption; }

    // Whether the label takes the size of its text.
    bool FitsText() const { return AutoSize && !WordWrap; }
    // The native part measured the caption: a label that fits its text takes
    // that size. True if it did.
    bool TextMeasured(int width, int height);
    // The font the label is drawn in. At 96 pixels per inch its Font (where
    // a face stands in for its face, DesignFont's stand-in); at
    // another density the largest whole height, from Font's scaled height
    // down, at which the texts of the form's labels in that face (a wrapped
    // label's text: its lines as they break at 96) keep to their places:
    // none is wider than 1.05 times its width at 96 times the scale, each
    // label that takes its text's size ends its gap at 96 times the scale,
    // less a pixel, before the control beside it, and each wrapped label's
    // lines fit its width. Fonts come in whole sizes, whose widths do not
    // grow in step with the size: so the text never outgrows its place
    // beside its neighbour, and labels of one face keep one size, as at 96.
    // At every height the face is the one ShownFace gives; the widths at 96
    // are DesignFont's, or, for a label that takes its text's size, in a
    // face that stands in, the width its description gives it.
    TFont DrawFont();
    // The lines a WordWrap label shows. They break where they break at the
    // 96 pixels per inch the window is laid out at (its width taken back to
    // that density, in DesignFont), so that every density shows the same
    // words on each line; where a line so broken is wider than the label at
    // its own density, the text is broken anew at that density. Lines break
    // at spaces; a word wider than the label stands alone on its line.
    std::vector<std::string> WrappedLines();
    // For a label that takes its text's size: the width its description
    // gave it, which is its caption's width at 96 pixels per inch in the
    // face it describes, as measured where the window was laid out; nothing
    // where none was given at 96 or the caption is no longer the one it was
    // given for.
    std::optional<int> DescribedTextWidth();

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;

private:
    // Both are measured again only when what they were measured for
    // changed: the density, the label's face, its caption, width and
    // wrapping (the texts of the other labels are taken as loaded).
    struct TMeasuredFor {
        int dpi = 0;
        std::string name;
        int height = 0;
        bool bold = false;
        std::string caption;
        int width = 0;
        bool wordWrap = false;
        bool operator==(const TMeasuredFor&) const = default;
    };
    // Forgets both when what they were measured for changed.
    void ForgetIfChanged();
    std::optional<TMeasuredFor> measuredFor_;
    // The face and height it is drawn in.
    std::optional<std::pair<std::string, int>> drawFont_;
    std::optional<std::vector<std::string>> lines_;
    // The described width with its caption, read once: the size of its text
    // takes the width's place at the first density.
    struct TDescribed {
        std::string caption;
        int width;
    };
    void ReadDescribedWidth();
    bool describedRead_ = false;
    std::optional<TDescribed> described_;
};

// The face that text described in FONT is shown in at FONT's height: its
// own where the platform has the face at that height; where it has not (a
// raster face comes in a few sizes, and the system would draw the nearest
// one it has), the outline face made to match it, if one was made.
TFont ShownFace(TFont font);

// FONT, given at density DPI, taken back to the density the window is laid
// out at, in the face shown at that height there: the font whose heights
// (where its line and ink sit) are the 96 ones.
TFont ShownFaceAt96(TFont font, int dpi);

// FONT, given at density DPI, taken back to the density the window is laid
// out at, in the face it is shown in there, for its widths. Where the system
// lacks the face at that height, the face that stands in for it (ShownFace)
// is taken at the height at which it is as wide as the face: the largest,
// from the height at 96 down, at which no label of CONTROL's form in the
// face (bold or not) that takes its text's size is wider than its described
// width.
TFont DesignFont(TControl& control, TFont font, int dpi);

// The font CONTROL draws text described in its Font in, at its form's
// density, by the rule of TLabel::DrawFont: the height that the form's
// labels in that face are drawn at, or, for a face that no label has, the
// largest at which CAPTION is no wider than 1.05 times its width at 96
// times the scale. For fields, group box captions, links and the error box.
TFont DrawFontOf(TControl& control, const std::string& caption = {});

// A frame with a caption, holding controls placed relative to its top-left.
class TGroupBox : public TWinControl {
    CONTROL_CLASS(TGroupBox)

public:
    using TWinControl::TWinControl;
    std::string Caption;
    bool HoldsControls() const override { return true; }
    std::string AccessibleName() const override { return Caption; }

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
};

// An entry that a form's code adds to an edit's right-click menu.
struct TMenuEntry {
    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnClick;
};
// Raised as the right-click menu opens: the handler adds its ENTRIES, which
// the menu shows after the editing commands.
using TContextPopupEvent = std::function<void(TObject* Sender, std::vector<TMenuEntry>& Entries)>;

class TEdit : public TWinControl {
    CONTROL_CLASS(TEdit)

public:
    explicit TEdit(TComponent* owner);

    std::string Text() const;
    // Sets the text; raises OnChange when it differs.
    void SetText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The most characters that typing and pasting may bring; 0 for no limit.
    int MaxLength = 0;

    void SelectAll();
    std::string SelText() const;
    // How wide a text may be, in pixels, to show whole without scrolling.
    int TextAreaWidth() const { return NativeEdit().TextAreaWidth(); }
    // Selection as byte offsets into Text(), and where the caret is.
    int SelStart() const;
    int SelLength() const;
    int Caret() const;

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TContextPopupEvent OnContextPopup;

    void DoEnter(TFocusReason reason) override;
    std::unique_ptr<TAccessiblePeer> CreateAccessiblePeer() override;

    // Input from the native part. A key press comes as its key-down, then
    // (if KeyDown says so) as the character it types.
    enum class TKeyDownResult { Done, Native, Typed };
    TKeyDownResult KeyDown(WORD key, TShiftState shift);
    // A typed character, UTF-8; Backspace, Enter and Escape as codes 8, 13,
    // 27. Other control codes type nothing.
    void CharTyped(const std::string& text);
    // A key press whose typed text comes with it: KeyDown, then CharTyped
    // (Backspace, Enter and Escape type their codes whatever the text).
    // The native part does its own moving and deleting for Native.
    TKeyDownResult KeyStroke(WORD key, TShiftState shift, const std::string& text);
    void Paste(const std::string& raw);
    // A mouse button went down in the edit: it takes the focus.
    void MousePressed();
    // The right-click menu: the editing commands, then the entries that
    // OnContextPopup adds. The Menu key and Shift+F10 open it too, below
    // the edit (BYKEYBOARD).
    void ContextMenu(bool byKeyboard = false);
    // Raises OnChange if the text changed since it was last seen: the
    // native part calls it whenever the toolkit changed the text.
    void SyncChange();
    // The native part moved the caret or the selection itself (keys it
    // moves by, the pointer): a screen reader is told.
    void CaretMayHaveMoved();

    // Single-level undo, as the system's single-line edit has it: undoes
    // the last edit (a run of typing counts as one); undoing again redoes
    // it. Setting the text by code forgets it. What it would bring back is
    // held to MaxLength and the key filter; refused, it does nothing.
    bool CanUndo() const;
    void Undo();

    void CopyToClipboard();
    // Puts TEXT on the clipboard, as Copy puts the selection.
    void CopyToClipboard(const std::string& text);
    void CutToClipboard();
    void PasteFromClipboard();
    void ClearSelection();

    // Editing by byte offsets, as a screen reader asks for it. The stretch
    // START ... END (put on whole characters, within the text) is replaced
    // by TEXT as pasted text replaces a selection: held to MaxLength, not
    // put through the key filter, one change; empty TEXT deletes it.
    // Nothing in a read-only edit.
    void ReplaceRange(int start, int end, const std::string& text);
    void CopyRange(int start, int end);
    void CutRange(int start, int end);
    // The clipboard's text, pasted at POSITION.
    void PasteAt(int position);
    // Where the character at BYTE is drawn, and the byte at a point, both
    // relative to the control's left-top corner (see TNativeEdit).
    TRect CharacterBox(int byte) const { return NativeEdit().CharacterBox(byte); }
    int OffsetAt(int x, int y) const { return NativeEdit().OffsetAt(x, y); }

protected:
    std::unique_ptr<TNativeControl> MakeNative(TNativeControl& parent) override;
    TNativeEdit& NativeEdit() const { return static_cast<TNativeEdit&>(*native_); }
    // The text the description gives; raises no event.
    void SetInitialText(const std::string& text);
    // The spin box steps here before OnKeyDown.
    virtual void StepKey(WORD&, TShiftState) {}
    // Refuses a typed character by setting it to 0.
    virtual void FilterTypedChar(char&) {}
    // A paste that the control spreads over more fields than itself (the
    // spin box's address row), given the pasted line: true if it took it.
    virtual bool PasteAcross(const std::string&) { return false; }
    // Sets the texts of EDITS, fields of one parent, as one edit of the
    // user's: every text first, then, in the order given, each one's change
    // (no event where the text stayed), so that no handler sees them half
    // set. It is the last edit of each; undo in any of them takes back all
    // of them together, until one of them changes again. GROUP 0 makes a
    // new group; an undo redoes its own.
    static void ChangeTogether(const std::vector<TEdit*>& edits,
                               const std::vector<std::string>& texts, unsigned group = 0);

private:
    void KeyPress(const std::string& text);
    bool TypedChar(char& ch);
    void InsertTyped(const std::string& text);
    void ReplaceSelection(const std::string& text);

    // Whether the class's own character rule lets each character of TEXT be typed.
    bool PassesOwnFilter(const std::string& text);
    // Whether an undo may bring back TARGET: within MaxLength, and what it
    // brings passes the own character rule.
    bool MayBringBack(const std::string& target);
    // The fields whose last edit is the group of this one's, in their order;
    // empty when it has no group or one of them has moved on.
    std::vector<TEdit*> UndoGroup() const;
    // START and END within the text, on whole characters, in order.
    void SelectRange(int start, int end);

    bool readOnly_ = false;
    std::string seen_;
    TEditUndo undo_;
    // A change being made by code (SetText): it leaves nothing to undo.
    bool byCode_ = false;
    // Its text is being set with others' (ChangeTogether): its change waits.
    bool held_ = false;
    // A character being typed, with the selection it replaces.
    bool typing_ = false;
    int typedAtStart_ = 0, typedAtLength_ = 0;
};

// What a screen reader asks an edit: its text, caret and selection, its
// states, and the focus.
class TEditPeer : public TAccessiblePeer {
public:
    explicit TEditPeer(TEdit& edit) : TAccessiblePeer(edit), edit_(edit) {}
    std::string Text() const override;
    int Caret() const override;
    TRange Selection() const override;
    TStates States() const override;
    bool GrabFocus() override;
    TRect CharacterBox(int byte) const override { return edit_.CharacterBox(byte); }
    int OffsetAt(int x, int y) const override { return edit_.OffsetAt(x, y); }
    bool Editable() const override { return !edit_.ReadOnly(); }
    void ReplaceText(int start, int end, const std::string& text) override {
        edit_.ReplaceRange(start, end, text);
    }
    void CopyText(int start, int end) override { edit_.CopyRange(start, end); }
    void CutText(int start, int end) override { edit_.CutRange(start, end); }
    void PasteText(int position) override { edit_.PasteAt(position); }

protected:
    TEdit& edit_;
};
