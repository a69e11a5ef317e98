#include "FltkEdit.h"

#include "EditText.h"
#include "FltkLook.h"
#include "Forms.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <vector>

TEditWidget::TEditWidget(TEdit& edit) : Fl_Input(0, 0, 0, 0), edit_(edit) {
    when(FL_WHEN_NEVER);
    box(FL_DOWN_BOX);
    maximum_size(1 << 20);
    selection_color(FltkColor(clHighlight));
}

int TEditWidget::handle(int event) {
    switch (event) {
    case FL_KEYBOARD: {
        const TKeyInput input = CurrentKeyInput();
        switch (edit_.KeyDown(input.key, input.shift)) {
        case TEdit::TKeyDownResult::Native:
            DefaultKey();
            if (position() != mark()) copy(0);
            break;
        case TEdit::TKeyDownResult::Typed:
            if (input.key == VK_BACK || input.key == VK_RETURN || input.key == VK_ESCAPE)
                edit_.KeyPress(std::string(1, static_cast<char>(input.key)));
            else if (IsTypedText(input.text))
                edit_.KeyPress(input.text);
            break;
        case TEdit::TKeyDownResult::Done:
            break;
        }
        edit_.SyncChange();
        // Keys never reach the groups: FLTK's own navigation stays off.
        return 1;
    }
    case FL_KEYUP:
        return 1;
    case FL_SHORTCUT:
        return 0;
    case FL_PASTE:
        edit_.Paste(std::string(Fl::event_text() ? Fl::event_text() : "", Fl::event_length()));
        return 1;
    case FL_PUSH:
        if (TForm* form = edit_.Form()) form->FocusControl(&edit_, TFocusReason::Mouse);
        if (Fl::event_button() == FL_RIGHT_MOUSE) {
            edit_.ContextMenu();
            return 1;
        }
        break;
    default:
        break;
    }
    const int used = Fl_Input::handle(event);
    edit_.SyncChange();
    return used;
}

void TEditWidget::draw() {
    // The size depends on the family the font gets, known from now on.
    textsize(FltkFontSize(edit_.Font));
    Fl_Input::draw();
}

TEdit::TEdit(TComponent* owner) : TEdit(owner, nullptr, nullptr) {}

TEdit::TEdit(TComponent* owner, TEditWidget* input, TNativeWidget* outer) : TWinControl(owner) {
    TabStop = true;
    Color = clWindow;
    input_ = input ? input : MakeWidget<TEditWidget>(*this);
    widget_ = outer ? outer : input_;
}

std::string TEdit::Text() const {
    return std::string(input_->value(), static_cast<std::size_t>(input_->size()));
}

void TEdit::SetNativeText(const std::string& text) {
    input_->value(text.data(), static_cast<int>(text.size()));
    input_->position(0, 0);
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    input_->readonly(readOnly ? 1 : 0);
}

int TEdit::SelStart() const {
    return std::min(input_->position(), input_->mark());
}
int TEdit::SelLength() const {
    return std::abs(input_->position() - input_->mark());
}
std::string TEdit::SelText() const {
    return Text().substr(static_cast<std::size_t>(SelStart()),
                         static_cast<std::size_t>(SelLength()));
}

// The input scrolls once its text comes within 2 pixels of either side of
// the inside of its frame.
int TEdit::TextAreaWidth() const {
    return input_->w() - Fl::box_dw(input_->box()) - 4;
}

void TEdit::SelectAll() {
    input_->position(input_->size(), 0);
    // Selected text is offered as the primary selection, as X programs do.
    if (input_->size() > 0) input_->copy(0);
}

void TEdit::ReplaceSelection(const std::string& text) {
    input_->replace(input_->position(), input_->mark(), text.data(), static_cast<int>(text.size()));
}

void TEditWidget::Backspace() {
    if (position() != mark()) {
        cut();
    } else if (position() > 0) {
        // Back over one whole character.
        const char* text = value();
        const char* previous = fl_utf8back(text + position() - 1, text, text + size());
        cut(static_cast<int>(previous - text), position());
    }
}

void TEdit::NativeBackspace() {
    input_->Backspace();
}

void TEdit::NativeFocus() {
    input_->take_focus();
    input_->redraw();
}

void TEdit::CopyToClipboard() {
    if (SelLength() > 0) input_->copy(1);
}

void TEdit::PasteFromClipboard() {
    if (!readOnly_) Fl::paste(*input_, 1);
}

bool TEdit::ClipboardHasText() const {
    return Fl::clipboard_contains(Fl::clipboard_plain_text) != 0;
}

int TEdit::PopupMenu(const std::vector<TMenuChoice>& choices) {
    std::vector<Fl_Menu_Item> items;
    for (const TMenuChoice& c : choices) {
        Fl_Menu_Item item{};
        item.text = c.caption;
        item.flags = c.enabled ? 0 : FL_MENU_INACTIVE;
        item.labelfont_ = FltkFont(Font);
        item.labelsize_ = FltkFontSize(Font);
        items.push_back(item);
    }
    // Select All stands apart from the editing commands.
    if (items.size() > 1) items[items.size() - 2].flags |= FL_MENU_DIVIDER;
    items.push_back(Fl_Menu_Item{});
    const Fl_Menu_Item* picked = items.front().popup(Fl::event_x(), Fl::event_y());
    return picked ? static_cast<int>(picked - items.data()) : -1;
}

void TEdit::Loaded() {
    TControl::Loaded();
    input_->textfont(FltkFont(Font));
    input_->textsize(static_cast<Fl_Fontsize>(Font.PixelSize()));
    input_->textcolor(FltkColor(Font.Color));
    input_->color(FltkColor(Color));
    input_->cursor_color(FltkColor(Font.Color));
}
