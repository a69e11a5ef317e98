#include "FltkEdit.h"

#include "EditText.h"
#include "FltkClipboard.h"
#include "FltkKeys.h"
#include "FltkLook.h"
#include "FltkPopupMenu.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <vector>

TEditWidget::TEditWidget(TEdit& edit) : Fl_Input(0, 0, 0, 0), edit_(edit) {
    // Every change of the text, whoever makes it (the rules, or FLTK's own
    // deleting and dropping), reaches the edit's change rule.
    when(FL_WHEN_CHANGED);
    callback([](Fl_Widget*, void* changed) { static_cast<TEdit*>(changed)->SyncChange(); }, &edit_);
    box(FL_DOWN_BOX);
    maximum_size(1 << 20);
    selection_color(FltkColor(clHighlight));
}

TEditWidget::~TEditWidget() {
    if (parent()) parent()->remove(this);
}

int TEditWidget::handle(int event) {
    switch (event) {
    case FL_KEYBOARD: {
        const TKeyInput input = CurrentKeyInput();
        if (edit_.KeyStroke(input.key, input.shift, input.text) == TEdit::TKeyDownResult::Native) {
            // FLTK's own moving and deleting; a selection it makes is offered
            // as the primary selection, as X programs do.
            Fl_Input::handle(FL_KEYBOARD);
            if (position() != mark()) copy(0);
        }
        edit_.CaretMayHaveMoved();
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
        edit_.MousePressed();
        if (Fl::event_button() == FL_RIGHT_MOUSE) {
            edit_.ContextMenu();
            return 1;
        }
        break;
    default:
        break;
    }
    const int used = Fl_Input::handle(event);
    // The pointer places the caret and selects.
    if (event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE) edit_.CaretMayHaveMoved();
    return used;
}

// FLTK draws the caret 2 pixels wide, and a read-only input's mark below
// the text in lines of one pixel, at any density. At another density FLTK's
// own is drawn in the field's colour and a scaled one over it.
void TEditWidget::draw() {
    constexpr int kCaretWidth = 2;
    const int width = edit_.Scaled(kCaretWidth);
    if (Fl::focus() != this || position() != mark() || width == kCaretWidth) {
        Fl_Input::draw();
        return;
    }
    const Fl_Color caret = cursor_color();
    cursor_color(color());
    Fl_Input::draw();
    cursor_color(caret);
    // Within the text's line: FLTK redraws only those rows of it as the
    // caret moves.
    const TRect at = CharacterBox(position());
    fl_push_clip(x() + Fl::box_dx(box()), at.top, w() - Fl::box_dw(box()), at.height);
    fl_color(caret);
    if (readonly()) {
        const int line = edit_.LineWidth();
        const int bottom = at.top + at.height - (line + 1) / 2;
        const int rise = edit_.Scaled(3);
        fl_line_style(FL_SOLID | FL_CAP_SQUARE | FL_JOIN_MITER, line);
        fl_line(at.left - rise, bottom, at.left, bottom - rise, at.left + rise, bottom);
        fl_line_style(0);
    } else {
        fl_rectf(at.left, at.top, width, at.height);
    }
    fl_pop_clip();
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

TRect TEditWidget::CharacterBox(int byte) {
    byte = std::clamp(byte, 0, size());
    fl_font(textfont(), textsize());
    const int line = fl_height();
    // Fl_Input_ draws the text one pixel in from its box, scrolled, and its
    // line in the middle of the box's height.
    const int left = x() + Fl::box_dx(box()) + 1 - xscroll();
    const int top = y() + Fl::box_dy(box()) + (h() - Fl::box_dh(box()) - line) / 2;
    const char* text = value();
    const int length = byte < size() ? fl_utf8len1(text[byte]) : 0;
    const int before = static_cast<int>(fl_width(text, byte) + 0.5);
    const int width =
        length > 0 ? static_cast<int>(fl_width(text, byte + length) + 0.5) - before : 0;
    return {left + before, top, width, line};
}

int TEditWidget::OffsetAt(int px, int py) {
    if (px < x() || px >= x() + w() || py < y() || py >= y() + h()) return -1;
    for (int byte = 0; byte < size(); byte += std::max(1, fl_utf8len1(value()[byte]))) {
        const TRect cell = CharacterBox(byte);
        if (px >= cell.left && px < cell.left + cell.width) return byte;
    }
    return -1;
}

TFltkEditPart::TFltkEditPart(TEdit& edit) : edit_(edit), input_(MakeWidget<TEditWidget>(edit)) {}

std::string TFltkEditPart::Text() const {
    return std::string(input_->value(), static_cast<std::size_t>(input_->size()));
}

void TFltkEditPart::SetText(const std::string& text) {
    input_->value(text.data(), static_cast<int>(text.size()));
    input_->position(0, 0);
}

void TFltkEditPart::SetReadOnly(bool readOnly) {
    input_->readonly(readOnly ? 1 : 0);
}

TNativeEdit::TSelection TFltkEditPart::Selection() const {
    return {std::min(input_->position(), input_->mark()),
            std::max(input_->position(), input_->mark())};
}

int TFltkEditPart::Caret() const {
    return input_->position();
}

void TFltkEditPart::Select(int start, int end) {
    input_->position(end, start);
    // Selected text is offered as the primary selection, as X programs do.
    if (start != end) input_->copy(0);
}

void TFltkEditPart::ReplaceSelection(const std::string& text) {
    input_->replace(input_->position(), input_->mark(), text.data(), static_cast<int>(text.size()));
}

TRect TFltkEditPart::CharacterBox(int byte) const {
    if (!input_->visible_r()) return {};
    TRect box = input_->CharacterBox(byte);
    box.left -= edit_.FormLeft();
    box.top -= edit_.FormTop();
    return box;
}

int TFltkEditPart::OffsetAt(int x, int y) const {
    return input_->OffsetAt(x + edit_.FormLeft(), y + edit_.FormTop());
}

void TFltkEditPart::Backspace() {
    input_->Backspace();
}

void TFltkEditPart::CopyToClipboard(const std::string& text) {
    CopyTextToClipboard(text);
}

void TFltkEditPart::RequestPaste() {
    // The text comes back as FL_PASTE.
    Fl::paste(*input_, 1);
}

bool TFltkEditPart::ClipboardHasText() const {
    return Fl::clipboard_contains(Fl::clipboard_plain_text) != 0;
}

int TFltkEditPart::PopupMenu(const std::vector<TMenuChoice>& choices, bool byKeyboard) {
    // At the pointer, or below the edit, at its left.
    Fl_Window* window = input_->window();
    int x = Fl::event_x_root(), y = Fl::event_y_root();
    if (byKeyboard && window) {
        x = window->x_root() + input_->x();
        y = window->y_root() + input_->y() + input_->h();
    }
    return RunPopupMenu(choices, x, y, edit_);
}

// The input scrolls once its text comes within 2 pixels of either side of
// the inside of its frame.
int TFltkEditPart::TextAreaWidth() const {
    return input_->w() - Fl::box_dw(input_->box()) - 4;
}

void TFltkEditPart::Focus() {
    input_->take_focus();
    input_->redraw();
}

void TFltkEditPart::LoadInput(int x, int y, int w, int h) {
    input_->resize(x, y, w, h);
    input_->box(FltkSunkenBox(edit_.LineWidth()));
    input_->textfont(FltkFont(edit_.Font));
    input_->textsize(FltkFontSize(edit_.Font));
    input_->textcolor(FltkColor(edit_.Font.Color));
    input_->color(FltkColor(edit_.Color));
    input_->cursor_color(FltkColor(edit_.Font.Color));
}

namespace {

class TFltkEdit final : public TFltkEditPart, public TFltkNative {
public:
    TFltkEdit(TEdit& edit, TNativeControl& parent) : TFltkEditPart(edit) {
        AddToParent(input_, parent);
    }
    ~TFltkEdit() override { delete input_; }
    Fl_Widget* Widget() override { return input_; }
    void Loaded() override {
        LoadInput(edit_.FormLeft(), edit_.FormTop(), edit_.Width, edit_.Height);
    }
};

} // namespace

std::unique_ptr<TNativeEdit> MakeNativeEdit(TEdit& edit, TNativeControl& parent) {
    return std::make_unique<TFltkEdit>(edit, parent);
}
