// The edit's behaviour: key handling, typing and pasting within MaxLength,
// change events, undo and selection on entry.
#include "EditText.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <algorithm>
#include <utility>

namespace {

// Keys that KeyDown leaves to the native edit, with or without Ctrl. Backspace is not among them:
// without Ctrl it goes through KeyPress as a character, so that the filter and OnKeyPress see it,
// and KeyDown adds it by name for Ctrl.
bool MovesOrDeletes(WORD key) {
    switch (key) {
    case vkLeft:
    case vkRight:
    case vkHome:
    case vkEnd:
    case vkUp:
    case vkDown:
    case vkDelete:
        return true;
    default:
        return false;
    }
}

} // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    TabStop = true;
    Color = clWindow;
}

std::unique_ptr<TNativeControl> TEdit::MakeNative(TNativeControl& parent) {
    return MakeNativeEdit(*this, parent);
}

std::string TEdit::Text() const {
    return NativeEdit().Text();
}

// The flag is kept here as well as in the native edit because the editing methods below test
// readOnly_ themselves. SetText does not test it, so code can still change a read-only edit.
void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    NativeEdit().SetReadOnly(readOnly);
}

int TEdit::SelStart() const {
    return NativeEdit().Selection().start;
}

int TEdit::Caret() const {
    return NativeEdit().Caret();
}

int TEdit::SelLength() const {
    const TNativeEdit::TSelection selection = NativeEdit().Selection();
    return selection.end - selection.start;
}

// Positions and lengths are bytes of the UTF-8 text, not characters: with a lone "é" selected,
// SelLength is 2. MaxLength counts characters, so the two must not be mixed.
std::string TEdit::SelText() const {
    return Text().substr(static_cast<std::size_t>(SelStart()),
                         static_cast<std::size_t>(SelLength()));
}

void TEdit::SelectAll() {
    NativeEdit().Select(0, static_cast<int>(Text().size()));
}

void TEdit::ReplaceSelection(const std::string& text) {
    NativeEdit().ReplaceSelection(text);
}

void TEdit::SetText(const std::string& text) {
    const std::string valid = MakeValidUtf8(text);
    // Setting the text that is already there fires no OnChange and leaves the undo as it was.
    if (valid == Text()) return;
    // Stays set over both calls, so whichever SyncChange first sees the new text, one made from
    // the native edit or the one below, forgets the undo instead of recording a step.
    byCode_ = true;
    NativeEdit().SetText(valid);
    SyncChange();
    byCode_ = false;
}

void TEdit::SetInitialText(const std::string& text) {
    // Taken as seen before the native edit has it: a SyncChange made meanwhile finds no
    // difference, so the first text fires no OnChange and leaves nothing to undo.
    seen_ = MakeValidUtf8(text);
    byCode_ = true;
    NativeEdit().SetText(seen_);
    byCode_ = false;
}

// Finds a change by comparing the text with seen_, the text last dealt with. Calling it again for
// the same change does nothing more than tell the accessibility side, so callers may call it
// freely after an edit.
void TEdit::SyncChange() {
    if (held_) return;
    AccessibleEditChanged(*this);
    std::string now = Text();
    if (now == seen_) return;
    if (byCode_)
        undo_.Forget();
    else
        undo_.Record({seen_, now, typing_, typedAtStart_, typedAtLength_, SelStart()});
    // Updated before OnChange fires: a handler that sets the text comes back in here, and must be
    // compared with the text it saw, not with the one before.
    seen_ = std::move(now);
    Fire(OnChange, this);
}

void TEdit::CaretMayHaveMoved() {
    AccessibleEditChanged(*this);
}

bool TEdit::CanUndo() const {
    return undo_.Target().has_value() && !readOnly_;
}

void TEdit::Undo() {
    if (!CanUndo()) return;
    // An edit of several fields together is taken back in all of them, or
    // in none.
    if (const std::vector<TEdit*> group = UndoGroup(); !group.empty()) {
        // The texts are gathered and checked for the whole group before the first edit is touched;
        // a member that is read-only or would refuse its old text stops the undo with nothing
        // changed.
        std::vector<std::string> targets;
        for (TEdit* edit : group) {
            if (!edit->CanUndo() || !edit->MayBringBack(*edit->undo_.Target())) return;
            targets.push_back(*edit->undo_.Target());
        }
        // Passing the same group id on records the undo as a change of that group too, so a second
        // Undo takes the whole group forward again.
        ChangeTogether(group, targets, undo_.Group().id);
        return;
    }
    // A copy, since recording the change replaces the stored target, and a native edit may report
    // the change while its text is being set.
    const std::string target = *undo_.Target();
    if (!MayBringBack(target)) return;
    NativeEdit().SetText(target);
    NativeEdit().Select(static_cast<int>(target.size()), static_cast<int>(target.size()));
    // A change like any other: undoing again brings back what it replaced.
    SyncChange();
}

// Tells whether the rules for typed text allow TARGET; a MaxLength of 0 sets no limit. Only the
// stretch that comes back is filtered: going from "12" to "1x2" it starts at byte 1 and is 1 byte
// long, so just "x" is asked about.
bool TEdit::MayBringBack(const std::string& target) {
    if (MaxLength > 0 && Utf8Length(target) > static_cast<std::size_t>(MaxLength)) return false;
    // What the undo brings back, between the parts that stay.
    const TChangedStretch back = ChangedStretch(Text(), target);
    return PassesOwnFilter(target.substr(back.start, back.inserted));
}

// The edits of this edit's group in order of place, looked for among the controls of the same
// parent. Empty when there is no group or it no longer stands; Undo then takes back this edit's
// change alone.
std::vector<TEdit*> TEdit::UndoGroup() const {
    const TEditUndo::TGroup& group = undo_.Group();
    if (group.id == 0 || !Parent()) return {};
    std::vector<TEdit*> members(static_cast<std::size_t>(group.size), nullptr);
    for (TControl* control : Parent()->Controls()) {
        TEdit* edit = ControlAs<TEdit>(control);
        if (!edit) continue;
        const TEditUndo::TGroup& its = edit->undo_.Group();
        if (its.id == group.id && its.place >= 0 && its.place < group.size)
            members[static_cast<std::size_t>(its.place)] = edit;
    }
    // A place left empty means that a member has since recorded something else, or is gone from
    // the parent. With a size of 4 and three edits found, the group is given up.
    if (std::find(members.begin(), members.end(), nullptr) != members.end()) return {};
    return members;
}

// Gives each edit the text at the same index and records the changes as one group. TEXTS needs an
// entry for every edit. A GROUP of 0 asks for a new id; the counter is shared by all edits and
// raised before use, so 0 keeps meaning no group.
void TEdit::ChangeTogether(const std::vector<TEdit*>& edits, const std::vector<std::string>& texts,
                           unsigned group) {
    static unsigned lastGroup = 0;
    if (group == 0) group = ++lastGroup;
    // A native edit may tell of its change as its text is set: held, the
    // change waits for its turn.
    for (TEdit* edit : edits)
        edit->held_ = true;
    // The texts are all in place before the first event fires, so an OnChange handler that reads
    // the neighbouring edits finds their new texts.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string text = MakeValidUtf8(texts[i]);
        edits[i]->NativeEdit().SetText(text);
        edits[i]->NativeEdit().Select(static_cast<int>(text.size()), static_cast<int>(text.size()));
    }
    const int size = static_cast<int>(edits.size());
    for (int i = 0; i < size; ++i) {
        TEdit& edit = *edits[static_cast<std::size_t>(i)];
        // Released one at a time: while this edit's handler runs, the edits after it are still
        // held and keep their change for their own turn.
        edit.held_ = false;
        std::string now = edit.Text();
        // Recorded before the comparison below, even for an edit whose text stayed the same.
        // Without its record UndoGroup would find that place empty and the group could not be
        // undone together.
        edit.undo_.Record({.was = edit.seen_, .now = now, .caretAfter = edit.SelStart()},
                          {group, i, size});
        AccessibleEditChanged(edit);
        if (now == edit.seen_) continue;
        edit.seen_ = std::move(now);
        edit.Fire(edit.OnChange, &edit);
    }
}

// Runs each character through FilterTypedChar without firing OnKeyPress. A character that the
// filter clears or alters fails the whole text.
bool TEdit::PassesOwnFilter(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // Bytes of the form 10xxxxxx continue a character. "é" is C3 A9, so n becomes 2 and the
        // filter gets the one code E9; a character above 255 reaches it as '?'.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        const char code = CharCodeOf(text.substr(i, n));
        char ch = code;
        FilterTypedChar(ch);
        if (ch != code) return false;
        i += n;
    }
    return true;
}

// Entry by Tab or by code selects everything, so typing replaces the text; a mouse press keeps the
// caret and selection it makes.
void TEdit::DoEnter(TFocusReason reason) {
    if (reason != TFocusReason::Mouse) SelectAll();
}

// Sorts a key: Done needs nothing more, Native is for the native edit to carry out, and Typed goes
// on as a character. The order of the tests matters, as the earlier ones take combinations that
// later ones would match.
TEdit::TKeyDownResult TEdit::KeyDown(WORD key, TShiftState shift) {
    StepKey(key, shift);
    Fire(OnKeyDown, this, key, shift);
    // Fire hands key on as an lvalue, so a handler that takes it by reference can set it to 0 and
    // so stop everything below, Tab and the shortcuts included.
    if (key == 0) return TKeyDownResult::Done;
    if ((key == vkApps && !shift.Ctrl && !shift.Alt) ||
        (key == vkF10 && shift.Shift && !shift.Ctrl && !shift.Alt)) {
        ContextMenu(true);
        return TKeyDownResult::Done;
    }
    if (key == vkTab && !shift.Ctrl && !shift.Alt) {
        if (TForm* form = Form()) form->SelectNext(this, !shift.Shift);
        return TKeyDownResult::Done;
    }
    // Covers Ctrl+Alt as well, so the next branch sees Ctrl without Alt only.
    if (shift.Alt) return TKeyDownResult::Done;
    if (shift.Ctrl) {
        if (MovesOrDeletes(key) || key == vkBack) return TKeyDownResult::Native;
        if (key == 'A' && !shift.Shift)
            SelectAll();
        else if ((key == 'C' || key == vkInsert) && !shift.Shift)
            CopyToClipboard();
        else if (key == 'V' && !shift.Shift)
            PasteFromClipboard();
        else if (key == 'X' && !shift.Shift)
            CutToClipboard();
        else if (key == 'Z' && !shift.Shift)
            Undo();
        // Other Ctrl combinations do nothing.
        return TKeyDownResult::Done;
    }
    // Shift+Insert and Shift+Delete must be caught before the last line, which would pass Delete
    // to the native edit and lose the copy to the clipboard.
    if (shift.Shift && key == vkInsert) {
        PasteFromClipboard();
        return TKeyDownResult::Done;
    }
    if (shift.Shift && key == vkDelete) {
        CutToClipboard();
        return TKeyDownResult::Done;
    }
    // Keys without a character, such as function keys, also count as Typed; CharTyped drops them
    // because their text is empty.
    return MovesOrDeletes(key) ? TKeyDownResult::Native : TKeyDownResult::Typed;
}

TEdit::TKeyDownResult TEdit::KeyStroke(WORD key, TShiftState shift, const std::string& text) {
    const TKeyDownResult result = KeyDown(key, shift);
    if (result == TKeyDownResult::Typed) {
        // These three virtual key codes equal their control characters (8, 13, 27), so the key
        // itself is sent, whatever text came with it.
        if (key == vkBack || key == vkReturn || key == vkEscape)
            CharTyped(std::string(1, static_cast<char>(key)));
        else
            CharTyped(text);
    }
    return result;
}

void TEdit::CharTyped(const std::string& text) {
    const bool code =
        text.size() == 1 && (text[0] == vkBack || text[0] == vkReturn || text[0] == vkEscape);
    // IsTypedText refuses control characters, hence the exception for the three codes. It also
    // refuses empty text, which KeyPress relies on when it reads the first byte.
    if (code || IsTypedText(text)) KeyPress(text);
}

void TEdit::KeyPress(const std::string& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    const char code = first < 0x20 ? static_cast<char>(first) : CharCodeOf(text);
    char ch = code;
    if (!TypedChar(ch)) return;
    if (ch == vkBack) {
        if (!readOnly_) NativeEdit().Backspace();
    } else if (static_cast<unsigned char>(ch) >= 0x20) {
        // An unchanged code inserts the text as typed, not the code: "€" is shown to the handler
        // as '?' but still goes in as "€". Where 'a' was turned into 'A', the new code is
        // inserted. Return and Escape, being below 0x20, insert nothing.
        InsertTyped(ch == code ? text : Utf8OfCharCode(static_cast<unsigned char>(ch)));
    }
    // Needed for Backspace; after InsertTyped, which has synced already, it finds no new change.
    SyncChange();
}

// The edit's own filter comes first, so OnKeyPress is not fired for a character it has refused.
// Either can swallow the character by setting it to 0.
bool TEdit::TypedChar(char& ch) {
    FilterTypedChar(ch);
    if (ch != 0) Fire(OnKeyPress, this, ch);
    return ch != 0;
}

void TEdit::InsertTyped(const std::string& text) {
    if (readOnly_) return;
    // The selection is about to be replaced, so it does not count. With MaxLength 3 and "abc",
    // typing over a selected "b" gives 3 - 1 + 1 = 3 and is accepted; with nothing selected it
    // would be 4 and is refused.
    if (MaxLength > 0 && Utf8Length(Text()) - Utf8Length(SelText()) + Utf8Length(text) >
                             static_cast<std::size_t>(MaxLength))
        return;
    // The selection is noted before the replacement moves it; SyncChange hands it to the undo,
    // which decides by it whether the character joins the open run.
    typing_ = true;
    typedAtStart_ = SelStart();
    typedAtLength_ = SelLength();
    ReplaceSelection(text);
    SyncChange();
    typing_ = false;
}

void TEdit::Paste(const std::string& raw) {
    if (readOnly_) return;
    std::string text = CleanPastedText(raw);
    // Offered the whole cleaned text, before MaxLength shortens it.
    if (PasteAcross(text)) return;
    if (MaxLength > 0) {
        const std::size_t kept = Utf8Length(Text()) - Utf8Length(SelText());
        // Text set by code may already exceed MaxLength, and the unsigned subtraction would then
        // wrap round to a huge room. With MaxLength 5 and "34" selected in "1234", 2 characters
        // are kept and 3 fit: pasting "98765" gives "12987".
        const std::size_t room = kept < static_cast<std::size_t>(MaxLength) ? MaxLength - kept : 0;
        text = Utf8Prefix(text, room);
    }
    // Returning here keeps the selection when nothing can be inserted; replacing it with empty
    // text would delete it.
    if (text.empty()) return;
    ReplaceSelection(text);
    SyncChange();
}

void TEdit::CopyToClipboard() {
    if (SelLength() > 0) NativeEdit().CopyToClipboard(SelText());
}

void TEdit::CopyToClipboard(const std::string& text) {
    NativeEdit().CopyToClipboard(text);
}

void TEdit::PasteFromClipboard() {
    if (!readOnly_) NativeEdit().RequestPaste();
}

// A read-only edit still copies; only the deletion is left out.
void TEdit::CutToClipboard() {
    if (SelLength() == 0) return;
    CopyToClipboard();
    if (!readOnly_) ClearSelection();
}

void TEdit::ClearSelection() {
    if (readOnly_ || SelLength() == 0) return;
    ReplaceSelection("");
    SyncChange();
}

// Takes byte positions in either order and out of range. A position inside a character moves back
// to its start: in "aé" (3 bytes) position 2 becomes 1, while 3, the end, stays.
void TEdit::SelectRange(int start, int end) {
    const std::string text = Text();
    const auto onCharacter = [&](int at) {
        at = std::clamp(at, 0, static_cast<int>(text.size()));
        while (at > 0 && at < static_cast<int>(text.size()) &&
               (static_cast<unsigned char>(text[static_cast<std::size_t>(at)]) & 0xC0) == 0x80)
            --at;
        return at;
    };
    start = onCharacter(start);
    end = onCharacter(end);
    if (end < start) std::swap(start, end);
    NativeEdit().Select(start, end);
}

// Goes through Paste, so the text is cleaned and cut to MaxLength like a pasted one. Empty text
// takes the other way because Paste ignores it and the range would stay.
void TEdit::ReplaceRange(int start, int end, const std::string& text) {
    if (readOnly_) return;
    SelectRange(start, end);
    if (text.empty())
        ClearSelection();
    else
        Paste(text);
}

void TEdit::CopyRange(int start, int end) {
    const TNativeEdit::TSelection kept = NativeEdit().Selection();
    const int caret = Caret();
    SelectRange(start, end);
    CopyToClipboard();
    // Puts the old selection back with the caret at the end where it was. For 2 to 5 with the
    // caret at 2 this is Select(5, 2); Select(2, 5) would move the caret to the other end.
    NativeEdit().Select(caret == kept.start ? kept.end : kept.start, caret);
}

// Leaves a read-only edit before anything is copied, unlike CutToClipboard, and so keeps its
// selection too.
void TEdit::CutRange(int start, int end) {
    if (readOnly_) return;
    SelectRange(start, end);
    CutToClipboard();
}

void TEdit::PasteAt(int position) {
    if (readOnly_) return;
    SelectRange(position, position);
    PasteFromClipboard();
}

void TEdit::MousePressed() {
    if (TForm* form = Form()) form->FocusControl(this, TFocusReason::Mouse);
}

void TEdit::ContextMenu(bool byKeyboard) {
    const bool selected = SelLength() > 0;
    const bool editable = !readOnly_;
    // The order here is tied to the case numbers in the switch below: a command added or moved
    // must change in both.
    std::vector<TMenuChoice> items{
        {"Undo", CanUndo(), false},
        {"Cut", editable && selected, true},
        {"Copy", selected, false},
        {"Paste", editable && NativeEdit().ClipboardHasText(), false},
        {"Delete", editable && selected, false},
        {"Select All", !Text().empty() && SelLength() < static_cast<int>(Text().size()), true},
    };
    const std::size_t commands = items.size();
    std::vector<TMenuEntry> entries;
    Fire(OnContextPopup, this, entries);
    // The handler's entries follow the built-in commands. The last field is true just for the
    // first of them, as only then is items.size() still equal to commands.
    for (const TMenuEntry& entry : entries)
        items.push_back(
            {entry.Caption, entry.Enabled && entry.OnClick != nullptr, items.size() == commands});
    if (TForm* form = Form()) form->PressInterrupted();
    const int picked = NativeEdit().PopupMenu(items, byKeyboard);
    // The menu had the keyboard while it was open.
    NativeFocus();
    // With 6 commands a pick of 7 is entries[1]. A negative pick fails this test and ends in the
    // default case, doing nothing.
    if (picked >= static_cast<int>(commands) && picked < static_cast<int>(items.size())) {
        if (const TMenuEntry& entry = entries[static_cast<std::size_t>(picked) - commands];
            entry.Enabled && entry.OnClick)
            Fire(entry.OnClick);
        return;
    }
    switch (picked) {
    case 0:
        Undo();
        break;
    case 1:
        CutToClipboard();
        break;
    case 2:
        CopyToClipboard();
        break;
    case 3:
        PasteFromClipboard();
        break;
    case 4:
        ClearSelection();
        break;
    case 5:
        SelectAll();
        break;
    default:
        break;
    }
}

std::string TEditPeer::Text() const {
    return edit_.Text();
}

int TEditPeer::Caret() const {
    return edit_.Caret();
}

TAccessiblePeer::TRange TEditPeer::Selection() const {
    return {edit_.SelStart(), edit_.SelStart() + edit_.SelLength()};
}

TAccessiblePeer::TStates TEditPeer::States() const {
    return {.focusable = true,
            .editable = !edit_.ReadOnly(),
            .readOnly = edit_.ReadOnly(),
            .singleLine = true,
            .selectableText = true};
}

bool TEditPeer::GrabFocus() {
    edit_.SetFocus();
    return true;
}

std::unique_ptr<TAccessiblePeer> TEdit::CreateAccessiblePeer() {
    return std::make_unique<TEditPeer>(*this);
}

// Built once, on the first call, and the same object from then on; the form loader compares
// descriptors by address and depends on that.
const TControlClass& TEdit::Class() {
    static const TControlClass cls("TEdit", &TWinControl::Class(), MakeControl<TEdit>,
                                   {
                                       Custom<[](TEdit& edit, const TPropertyDesc& p) {
                                           // SetInitialText rather than SetText, so loading a form
                                           // fires no OnChange for this text, even where the
                                           // description binds the handler before it gives the
                                           // text.
                                           edit.SetInitialText(PropertyText(p));
                                       }>("Text"),
                                       Setter<&TEdit::SetReadOnly>("ReadOnly"),
                                       Member<&TEdit::MaxLength>("MaxLength"),
                                   },
                                   {
                                       Event<&TEdit::OnChange>("OnChange"),
                                       Event<&TEdit::OnKeyDown>("OnKeyDown"),
                                       Event<&TEdit::OnKeyPress>("OnKeyPress"),
                                   },
                                   TControlKind{.role = TAccessibleRole::Entry});
    return cls;
}

REGISTER_CONTROL_CLASS(TEdit);
