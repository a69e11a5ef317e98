// The edit's behaviour: key handling, typing and pasting within MaxLength,
// change events and selection on entry.
#include "Accessibility.h"
#include "EditText.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

bool MovesOrDeletes(WORD key) {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE:
        return true;
    default:
        return false;
    }
}

} // namespace

void TEdit::SetText(const std::string& text) {
    const std::string valid = MakeValidUtf8(text);
    if (valid == Text()) return;
    SetNativeText(valid);
    SyncChange();
}

void TEdit::SetInitialText(const std::string& text) {
    seen_ = MakeValidUtf8(text);
    SetNativeText(seen_);
}

void TEdit::SyncChange() {
    AccessibleEditChanged(*this);
    std::string now = Text();
    if (now == seen_) return;
    seen_ = std::move(now);
    Fire(OnChange, this);
}

void TEdit::DoEnter(TFocusReason reason) {
    if (reason != TFocusReason::Mouse) SelectAll();
}

TEdit::TKeyDownResult TEdit::KeyDown(WORD key, TShiftState shift) {
    StepKey(key, shift);
    Fire(OnKeyDown, this, key, shift);
    if (key == 0) return TKeyDownResult::Done;
    if (key == VK_TAB && !shift.Ctrl && !shift.Alt) {
        if (TForm* form = Form()) form->SelectNext(this, !shift.Shift);
        return TKeyDownResult::Done;
    }
    if (shift.Alt) return TKeyDownResult::Done;
    if (shift.Ctrl) {
        if (MovesOrDeletes(key) || key == VK_BACK) return TKeyDownResult::Native;
        if (key == 'A' && !shift.Shift)
            SelectAll();
        else if ((key == 'C' || key == VK_INSERT) && !shift.Shift)
            CopyToClipboard();
        else if (key == 'V' && !shift.Shift)
            PasteFromClipboard();
        else if (key == 'X' && !shift.Shift)
            CutToClipboard();
        // Other Ctrl combinations, undo among them, do nothing.
        return TKeyDownResult::Done;
    }
    if (shift.Shift && key == VK_INSERT) {
        PasteFromClipboard();
        return TKeyDownResult::Done;
    }
    if (shift.Shift && key == VK_DELETE) {
        CutToClipboard();
        return TKeyDownResult::Done;
    }
    return MovesOrDeletes(key) ? TKeyDownResult::Native : TKeyDownResult::Typed;
}

void TEdit::KeyPress(const std::string& text) {
    if (text.empty()) return;
    const auto first = static_cast<unsigned char>(text[0]);
    const char code = first < 0x20 ? static_cast<char>(first) : CharCodeOf(text);
    char ch = code;
    if (!TypedChar(ch)) return;
    if (ch == VK_BACK) {
        if (!readOnly_) NativeBackspace();
    } else if (static_cast<unsigned char>(ch) >= 0x20) {
        InsertTyped(ch == code ? text : Utf8OfCharCode(static_cast<unsigned char>(ch)));
    }
    SyncChange();
}

bool TEdit::TypedChar(char& ch) {
    FilterTypedChar(ch);
    if (ch != 0) Fire(OnKeyPress, this, ch);
    return ch != 0;
}

void TEdit::InsertTyped(const std::string& text) {
    if (readOnly_) return;
    if (MaxLength > 0 && Utf8Length(Text()) - Utf8Length(SelText()) + Utf8Length(text) >
                             static_cast<std::size_t>(MaxLength))
        return;
    ReplaceSelection(text);
}

void TEdit::Paste(const std::string& raw) {
    if (readOnly_) return;
    std::string text = CleanPastedText(raw);
    if (MaxLength > 0) {
        const std::size_t kept = Utf8Length(Text()) - Utf8Length(SelText());
        const std::size_t room = kept < static_cast<std::size_t>(MaxLength) ? MaxLength - kept : 0;
        text = Utf8Prefix(text, room);
    }
    if (text.empty()) return;
    ReplaceSelection(text);
    SyncChange();
}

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

void TEdit::ContextMenu() {
    const bool selected = SelLength() > 0;
    const bool editable = !readOnly_;
    const std::vector<TMenuChoice> items{
        {"Cut", editable && selected},
        {"Copy", selected},
        {"Paste", editable && ClipboardHasText()},
        {"Delete", editable && selected},
        {"Select All", !Text().empty() && SelLength() < static_cast<int>(Text().size())},
    };
    const int picked = PopupMenu(items);
    // The menu had the keyboard while it was open.
    NativeFocus();
    switch (picked) {
    case 0:
        CutToClipboard();
        break;
    case 1:
        CopyToClipboard();
        break;
    case 2:
        PasteFromClipboard();
        break;
    case 3:
        ClearSelection();
        break;
    case 4:
        SelectAll();
        break;
    default:
        break;
    }
}

bool TEdit::SetProperty(const TPropertyDesc& p) {
    if (p.name == "Text")
        SetInitialText(PropertyText(p));
    else if (p.name == "ReadOnly")
        SetReadOnly(PropertyBool(p));
    else if (p.name == "MaxLength")
        MaxLength = PropertyInt(p);
    else
        return TWinControl::SetProperty(p);
    return true;
}

TControl::BindResult TEdit::BindEvent(const std::string& event, const TEventHandler& handler) {
    auto bind = [&](auto& slot) {
        using Slot = std::decay_t<decltype(slot)>;
        if (!std::holds_alternative<Slot>(handler)) return BindResult::WrongType;
        slot = std::get<Slot>(handler);
        return BindResult::Bound;
    };
    if (event == "OnChange") return bind(OnChange);
    if (event == "OnKeyDown") return bind(OnKeyDown);
    if (event == "OnKeyPress") return bind(OnKeyPress);
    return TWinControl::BindEvent(event, handler);
}
