// The GObject types behind the accessible nodes, and their ATK interfaces.
#include "FltkAccessibleNode.h"
#include "EditText.h"

#include <FL/Fl.H>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// The instance of every type of ours: an AtkObject that knows its node.
struct TNodeObject {
    // Has to stay the first member: GObject hands out one address for the instance, and the casts
    // between AtkObject and TNodeObject rest on both starting there.
    AtkObject parent;
    // Borrowed, not owned. GObject zero-fills a new instance, so this is null until the node's
    // constructor sets it, and null again once Forget has run.
    TAccessibleNode* node;
};

// Takes interface pointers (AtkText, AtkValue and the like) as well as the AtkObject, because a
// GObject interface pointer is the instance's own address. The answer is null once the node is
// gone, while a client may still hold the object, so callers have to test it.
TAccessibleNode* NodeOf(gpointer object) {
    return reinterpret_cast<TNodeObject*>(object)->node;
}

// Character offsets (what ATK counts) and byte offsets (what the layer counts).
int CharOffset(const std::string& text, int byte) {
    // The clamp keeps the pointer below inside the string. With "é1", where é takes two bytes,
    // byte 2 gives character 1 and byte 3 gives character 2.
    byte = std::clamp(byte, 0, static_cast<int>(text.size()));
    return static_cast<int>(g_utf8_pointer_to_offset(text.c_str(), text.c_str() + byte));
}
// The inverse of CharOffset: with "aé1", character 2 gives byte 3. A negative offset becomes 0 and
// one past the end becomes the end, which matters because g_utf8_offset_to_pointer checks no
// bounds itself.
int ByteOffset(const std::string& text, int offset) {
    const int count = static_cast<int>(g_utf8_strlen(text.c_str(), -1));
    offset = std::clamp(offset, 0, count);
    return static_cast<int>(g_utf8_offset_to_pointer(text.c_str(), offset) - text.c_str());
}
// Returns a new string that the caller frees with g_free. A negative END means up to the end of
// the text, as ATK has it, and an empty range gives an empty string, not null.
gchar* CopyChars(const std::string& text, int start, int end) {
    const int count = static_cast<int>(g_utf8_strlen(text.c_str(), -1));
    // END is settled before START, which is then clamped to it: for "abc" with start 5 and end 2,
    // both become 2 and the result is empty.
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0, end);
    const int from = ByteOffset(text, start), to = ByteOffset(text, end);
    return g_strndup(text.c_str() + from, static_cast<gsize>(to - from));
}

// AtkObject.

// ATK keeps none of the strings it is given: each stays with its object,
// under KEY, until the next one.
const gchar* Lend(gpointer object, const char* key, const std::string& text) {
    // Storing the new copy frees the one held under the same key, so a pointer from an earlier
    // call dies here. Name, description and action description use different keys so that asking
    // for one does not free another.
    gchar* copy = g_strdup(text.c_str());
    g_object_set_data_full(G_OBJECT(object), key, copy, g_free);
    return copy;
}

const gchar* GetName(AtkObject* object) {
    TAccessibleNode* node = NodeOf(object);
    return node ? Lend(object, "nimbrel-name", node->Name()) : nullptr;
}

const gchar* GetDescription(AtkObject* object) {
    TAccessibleNode* node = NodeOf(object);
    return node ? Lend(object, "nimbrel-description", node->Description()) : nullptr;
}

gint GetChildCount(AtkObject* object) {
    TAccessibleNode* node = NodeOf(object);
    return node ? static_cast<gint>(node->Children().size()) : 0;
}

// The caller gets a reference of its own, hence the g_object_ref. The list is fetched anew at each
// call, so an index that was valid a moment ago may be out of range now and gives null.
AtkObject* RefChild(AtkObject* object, gint i) {
    TAccessibleNode* node = NodeOf(object);
    if (!node) return nullptr;
    const std::vector<TAccessibleNode*> children = node->Children();
    if (i < 0 || i >= static_cast<gint>(children.size())) return nullptr;
    return ATK_OBJECT(g_object_ref(children[static_cast<std::size_t>(i)]->Atk()));
}

// Searches the same list that RefChild indexes, so the two agree on the order. The answer is -1
// without a parent, and also when the parent does not list this node at present.
gint GetIndexInParent(AtkObject* object) {
    TAccessibleNode* node = NodeOf(object);
    if (!node || !node->Parent()) return -1;
    const std::vector<TAccessibleNode*> siblings = node->Parent()->Children();
    const auto it = std::find(siblings.begin(), siblings.end(), node);
    return it == siblings.end() ? -1 : static_cast<gint>(it - siblings.begin());
}

AtkStateSet* RefStateSet(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    TAccessibleNode* node = NodeOf(object);
    // A forgotten node has the defunct state and no other; the virtual calls further down need a
    // living node.
    if (!node) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    for (AtkStateType s : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(states, s);
    int x, y, w, h;
    // Just the yes or no of Extents counts here; the numbers are dropped.
    if (node->Extents(x, y, w, h, false)) atk_state_set_add_state(states, ATK_STATE_SHOWING);
    node->AddStates(states);
    return states;
}

// GObject runs this when a registered type's class is first made, not per object. Slots not named
// here keep what AtkObject puts in them; the role and the layer are set on the instance by the
// node's constructor.
void ClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = GetName;
    atk->get_description = GetDescription;
    atk->get_n_children = GetChildCount;
    atk->ref_child = RefChild;
    atk->get_index_in_parent = GetIndexInParent;
    atk->ref_state_set = RefStateSet;
}

// AtkComponent.

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords) {
    // A node that is gone and one that is not shown both answer with four zeros. The numbers are
    // reset after a failed Extents, since it may have written some of them before it gave up.
    int ex = 0, ey = 0, ew = 0, eh = 0;
    if (TAccessibleNode* node = NodeOf(component))
        if (!node->Extents(ex, ey, ew, eh, coords != ATK_XY_SCREEN)) ex = ey = ew = eh = 0;
    // The pointers are tested one by one, so a caller may pass null for a number it does not want.
    if (x) *x = ex;
    if (y) *y = ey;
    if (w) *w = ew;
    if (h) *h = eh;
}

gboolean GrabFocus(AtkComponent* component) {
    TAccessibleNode* node = NodeOf(component);
    return node && node->GrabFocus();
}

void ComponentInit(gpointer iface, gpointer) {
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = GetExtents;
    component->grab_focus = GrabFocus;
}

// AtkText.

std::string TextOf(AtkText* text) {
    // A node that is gone reads as an empty text, which lets the functions built on this go
    // without a null check of their own.
    TAccessibleNode* node = NodeOf(text);
    return node ? node->Text() : std::string();
}

gchar* GetText(AtkText* text, gint start, gint end) {
    return CopyChars(TextOf(text), start, end);
}

gint GetCharacterCount(AtkText* text) {
    return static_cast<gint>(g_utf8_strlen(TextOf(text).c_str(), -1));
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
    const std::string s = TextOf(text);
    // The range is tested before ByteOffset, which would clamp: offset -1 would otherwise give the
    // first character. The offset just past the last character has none and gives 0.
    if (offset < 0 || offset >= static_cast<gint>(g_utf8_strlen(s.c_str(), -1))) return 0;
    return g_utf8_get_char(s.c_str() + ByteOffset(s, offset));
}

gint GetCaretOffset(AtkText* text) {
    TAccessibleNode* node = NodeOf(text);
    // The caret is a byte offset into the node's text, so the text is fetched along with it to
    // count the characters before it.
    return node ? CharOffset(node->Text(), node->Caret()) : 0;
}

gint GetSelectionCount(AtkText* text) {
    TAccessibleNode* node = NodeOf(text);
    if (!node) return 0;
    int start = 0, end = 0;
    node->Selection(start, end);
    // A node has one selection at most, and an empty one, which is just a caret, counts as none.
    return start != end ? 1 : 0;
}

gchar* GetSelection(AtkText* text, gint i, gint* start, gint* end) {
    TAccessibleNode* node = NodeOf(text);
    int from = 0, to = 0;
    // For any index but 0 the range stays 0 to 0, so the function ends with both offsets 0 and a
    // null string.
    if (node && i == 0) node->Selection(from, to);
    const std::string s = node ? node->Text() : std::string();
    *start = CharOffset(s, from);
    *end = CharOffset(s, to);
    return *start == *end ? nullptr : CopyChars(s, *start, *end);
}

// Boundaries as text toolkits give them, over the characters of a field
// or label of one paragraph: a word is a run of letters and digits; a
// sentence, a line and a paragraph are the whole text.
std::vector<gunichar> Characters(const std::string& text) {
    // Decoding the text once lets the boundary tests below look at a character by index, without
    // walking the UTF-8 from the start again.
    std::vector<gunichar> chars;
    for (const gchar* p = text.c_str(); *p; p = g_utf8_next_char(p))
        chars.push_back(g_utf8_get_char(p));
    return chars;
}

// A position outside the text counts as outside a word. That lets WordStart look at -1 and WordEnd
// at the count without a special case at either end.
bool InWord(const std::vector<gunichar>& chars, gint i) {
    return i >= 0 && i < static_cast<gint>(chars.size()) &&
           g_unichar_isalnum(chars[static_cast<std::size_t>(i)]);
}
// In "ab, cd" the word starts are 0 and 4.
bool WordStart(const std::vector<gunichar>& chars, gint i) {
    return InWord(chars, i) && !InWord(chars, i - 1);
}
// The end is the position after the last letter, so in "ab, cd" the word ends are 2 and 6.
bool WordEnd(const std::vector<gunichar>& chars, gint i) {
    return InWord(chars, i - 1) && !InWord(chars, i);
}

// The stretch of BOUNDARY that holds OFFSET, in characters.
void StretchAt(const std::vector<gunichar>& chars, gint offset, AtkTextBoundary boundary,
               gint& start, gint& end) {
    // Sets the half-open range from start to end. In "ab, cd", offset 1 gives 0 to 4 ("ab, ") by
    // word starts and 0 to 2 ("ab") by word ends; offset 3 by word ends gives 2 to 6 (", cd").
    const gint count = static_cast<gint>(chars.size());
    offset = std::clamp(offset, 0, count);
    bool (*edge)(const std::vector<gunichar>&, gint) = nullptr;
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR:
        start = offset;
        // At the very end of the text there is no character left, and the stretch is empty.
        end = std::min(offset + 1, count);
        return;
    case ATK_TEXT_BOUNDARY_WORD_START:
        edge = WordStart;
        break;
    case ATK_TEXT_BOUNDARY_WORD_END:
        edge = WordEnd;
        break;
    default:
        start = 0;
        end = count;
        return;
    }
    // The start is looked for from OFFSET itself backwards, the end from one further on, so a
    // stretch inside the text has at least one character. The ends of the text serve as edges when
    // no word edge is met.
    start = offset;
    while (start > 0 && !edge(chars, start))
        --start;
    end = offset + 1;
    while (end < count && !edge(chars, end))
        ++end;
    // With OFFSET at the end of the text the search for the end begins one past it, and this
    // brings it back. In "ab, cd" offset 6 thus gives the last word, 4 to 6.
    end = std::min(end, count);
}

gchar* TextAround(AtkText* text, gint offset, AtkTextBoundary boundary, int direction, gint* start,
                  gint* end) {
    // Finds the stretch at OFFSET, then steps to its neighbour by asking again for the character
    // just before its start or the one at its end. In "ab, cd" by word starts, the text before
    // offset 5 is 0 to 4, and the text after offset 1 is 4 to 6.
    const std::string s = TextOf(text);
    const std::vector<gunichar> chars = Characters(s);
    const gint count = static_cast<gint>(chars.size());
    StretchAt(chars, offset, boundary, *start, *end);
    if (direction < 0) {
        // Nothing comes before the first stretch: the answer is an empty range at 0. In the other
        // direction it is an empty range at the end of the text.
        if (*start == 0)
            *end = 0;
        else
            StretchAt(chars, *start - 1, boundary, *start, *end);
    } else if (direction > 0) {
        if (*end >= count)
            *start = *end = count;
        else
            StretchAt(chars, *end, boundary, *start, *end);
    }
    return CopyChars(s, *start, *end);
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start,
                       gint* end) {
    return TextAround(text, offset, boundary, 0, start, end);
}
gchar* GetTextBeforeOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start,
                           gint* end) {
    return TextAround(text, offset, boundary, -1, start, end);
}
gchar* GetTextAfterOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start,
                          gint* end) {
    return TextAround(text, offset, boundary, 1, start, end);
}

// A character is one character, a word its letters and digits alone, a
// sentence or more the whole text.
gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
    // START and END are written in every branch and describe exactly the string that is returned.
    const std::string s = TextOf(text);
    const std::vector<gunichar> chars = Characters(s);
    const gint count = static_cast<gint>(chars.size());
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        *start = std::clamp(offset, 0, count);
        *end = std::min(*start + 1, count);
    } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
        // A stretch from one word start to the next carries the spaces and marks after the word,
        // and the loop below takes them off. In "ab, cd" offset 3 gives 0 to 4 and then 0 to 2,
        // the word before it. Marks ahead of the first word shrink to an empty range.
        StretchAt(chars, offset, ATK_TEXT_BOUNDARY_WORD_START, *start, *end);
        while (*end > *start && !InWord(chars, *end - 1))
            --*end;
    } else {
        *start = 0;
        *end = count;
    }
    return CopyChars(s, *start, *end);
}

void GetCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* w, gint* h,
                         AtkCoordType coords) {
    int ex = 0, ey = 0, ew = 0, eh = 0;
    if (TAccessibleNode* node = NodeOf(text)) {
        const std::string s = node->Text();
        const gint count = static_cast<gint>(g_utf8_strlen(s.c_str(), -1));
        // An offset equal to the count is let through, as that is where the caret stands after the
        // last character. The range test comes before ByteOffset, whose clamp would turn a wrong
        // offset into a real place.
        if (offset < 0 || offset > count ||
            !node->CharacterExtents(ByteOffset(s, offset), ex, ey, ew, eh, coords != ATK_XY_SCREEN))
            ex = ey = ew = eh = 0;
    }
    if (x) *x = ex;
    if (y) *y = ey;
    if (w) *w = ew;
    if (h) *h = eh;
}

gint GetOffsetAtPoint(AtkText* text, gint x, gint y, AtkCoordType coords) {
    TAccessibleNode* node = NodeOf(text);
    if (!node) return -1;
    const int byte = node->OffsetAtPoint(x, y, coords != ATK_XY_SCREEN);
    // The -1 for no character has to be caught before the conversion, because CharOffset would
    // clamp it to 0, the first character.
    return byte < 0 ? -1 : CharOffset(node->Text(), byte);
}

// The whole text is one run of the same look, with no attributes of its
// own. A screen reader reads a text run by run: a run of no characters
// (what ATK answers for a text that does not tell) reads as no text.
AtkAttributeSet* GetRunAttributes(AtkText* text, gint, gint* start, gint* end) {
    *start = 0;
    *end = GetCharacterCount(text);
    // A null list is an empty attribute set, so there is nothing for the caller to free.
    return nullptr;
}

AtkAttributeSet* GetDefaultAttributes(AtkText*) {
    return nullptr;
}

void TextInit(gpointer iface, gpointer) {
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = GetText;
    text->get_character_count = GetCharacterCount;
    text->get_character_at_offset = GetCharacterAtOffset;
    text->get_caret_offset = GetCaretOffset;
    text->get_n_selections = GetSelectionCount;
    text->get_selection = GetSelection;
    text->get_string_at_offset = GetStringAtOffset;
    text->get_text_at_offset = GetTextAtOffset;
    text->get_text_before_offset = GetTextBeforeOffset;
    text->get_text_after_offset = GetTextAfterOffset;
    text->get_character_extents = GetCharacterExtents;
    text->get_offset_at_point = GetOffsetAtPoint;
    text->get_run_attributes = GetRunAttributes;
    text->get_default_attributes = GetDefaultAttributes;
}

// AtkEditableText: character offsets in, the node's byte offsets out.

void ReplaceChars(AtkEditableText* editable, gint start, gint end, const std::string& with) {
    // The shared path of setting, inserting and deleting: an insertion is a range with equal ends,
    // a deletion is a replacement by nothing.
    TAccessibleNode* node = NodeOf(editable);
    if (!node) return;
    const std::string s = node->Text();
    // A negative END means the end of the text. It is resolved here because ByteOffset would clamp
    // it to 0 and turn the range round.
    if (end < 0) end = static_cast<gint>(g_utf8_strlen(s.c_str(), -1));
    node->ReplaceText(ByteOffset(s, start), ByteOffset(s, end), with);
}

void SetTextContents(AtkEditableText* editable, const gchar* string) {
    ReplaceChars(editable, 0, -1, string ? string : "");
}

// LENGTH counts bytes, and a negative one means up to the terminating null; POSITION counts
// characters. Inserting "é1" at 4 takes three bytes but moves the position to 6.
void InsertText(AtkEditableText* editable, const gchar* string, gint length, gint* position) {
    if (!string || !position) return;
    const std::string text =
        length < 0 ? std::string(string) : std::string(string, static_cast<std::size_t>(length));
    ReplaceChars(editable, *position, *position, text);
    // Where the inserted text ends, once the edit has taken it.
    *position += static_cast<gint>(g_utf8_strlen(text.c_str(), -1));
}

void DeleteText(AtkEditableText* editable, gint start, gint end) {
    ReplaceChars(editable, start, end, "");
}

// Does for copying and cutting what ReplaceChars does for edits. WHAT points to a virtual method,
// so the call still reaches the derived node's override.
void WithBytes(AtkEditableText* editable, gint start, gint end,
               void (TAccessibleNode::*what)(int, int)) {
    TAccessibleNode* node = NodeOf(editable);
    if (!node) return;
    // Both ends are converted against this one copy of the text, so they belong to the same state
    // of it.
    const std::string s = node->Text();
    if (end < 0) end = static_cast<gint>(g_utf8_strlen(s.c_str(), -1));
    (node->*what)(ByteOffset(s, start), ByteOffset(s, end));
}

void CopyText(AtkEditableText* editable, gint start, gint end) {
    WithBytes(editable, start, end, &TAccessibleNode::CopyText);
}
void CutText(AtkEditableText* editable, gint start, gint end) {
    WithBytes(editable, start, end, &TAccessibleNode::CutText);
}
void PasteText(AtkEditableText* editable, gint position) {
    if (TAccessibleNode* node = NodeOf(editable))
        node->PasteText(ByteOffset(node->Text(), position));
}

void EditableTextInit(gpointer iface, gpointer) {
    auto* editable = static_cast<AtkEditableTextIface*>(iface);
    editable->set_text_contents = SetTextContents;
    editable->insert_text = InsertText;
    editable->delete_text = DeleteText;
    editable->copy_text = CopyText;
    editable->cut_text = CutText;
    editable->paste_text = PasteText;
}

// AtkValue.

void GetValueAndText(AtkValue* value, gdouble* current, gchar** text) {
    TAccessibleNode* node = NodeOf(value);
    const double v = node ? node->CurrentValue() : 0;
    if (current) *current = v;
    // No text beside the number: the bridge would not free it.
    if (text) *text = nullptr;
}

// The range is newly made and passes to the caller, who frees it with atk_range_free. A node that
// is gone has none.
AtkRange* GetRange(AtkValue* value) {
    TAccessibleNode* node = NodeOf(value);
    if (!node) return nullptr;
    return atk_range_new(node->MinimumValue(), node->MaximumValue(), nullptr);
}

// Has to agree with GetMinimumIncrement, which tells the same step through the older slots.
gdouble GetIncrement(AtkValue*) {
    return 1;
}

// The GValue has to come in zero-filled, as g_value_init requires; this gives it its type as well
// as its number.
void SetDouble(GValue* out, double v) {
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, v);
}

// The interface before ATK 2.12, which screen readers still ask.
void GetCurrentValue(AtkValue* value, GValue* out) {
    TAccessibleNode* node = NodeOf(value);
    SetDouble(out, node ? node->CurrentValue() : 0);
}
void GetMinimumValue(AtkValue* value, GValue* out) {
    TAccessibleNode* node = NodeOf(value);
    SetDouble(out, node ? node->MinimumValue() : 0);
}
void GetMaximumValue(AtkValue* value, GValue* out) {
    TAccessibleNode* node = NodeOf(value);
    SetDouble(out, node ? node->MaximumValue() : 0);
}
void GetMinimumIncrement(AtkValue*, GValue* out) {
    SetDouble(out, 1);
}

// The newer and the older slots are both filled and ask the same node methods, so a client gets
// the same numbers whichever set it uses.
void ValueInit(gpointer iface, gpointer) {
    auto* value = static_cast<AtkValueIface*>(iface);
    value->get_value_and_text = GetValueAndText;
    value->get_range = GetRange;
    value->get_increment = GetIncrement;
    value->get_current_value = GetCurrentValue;
    value->get_minimum_value = GetMinimumValue;
    value->get_maximum_value = GetMaximumValue;
    value->get_minimum_increment = GetMinimumIncrement;
}

// AtkAction.

gint GetActionCount(AtkAction* action) {
    return NodeOf(action) ? 1 : 0;
}

const gchar* GetActionName(AtkAction* action, gint i) {
    TAccessibleNode* node = NodeOf(action);
    // ActionName gives a plain C string that goes out without a copy, so an override has to return
    // one that outlives the call. The description is a std::string and has to be lent instead.
    return node && i == 0 ? node->ActionName() : nullptr;
}

const gchar* GetActionDescription(AtkAction* action, gint i) {
    TAccessibleNode* node = NodeOf(action);
    return node && i == 0 ? Lend(action, "nimbrel-action", node->ActionDescription()) : nullptr;
}

// TRUE says that the node is there and the index is right, not that the action has finished:
// DoAction reports nothing back.
gboolean DoAction(AtkAction* action, gint i) {
    TAccessibleNode* node = NodeOf(action);
    if (!node || i != 0) return FALSE;
    node->DoAction();
    return TRUE;
}

void ActionInit(gpointer iface, gpointer) {
    auto* action = static_cast<AtkActionIface*>(iface);
    action->get_n_actions = GetActionCount;
    action->get_name = GetActionName;
    action->get_localized_name = GetActionName;
    action->get_description = GetActionDescription;
    action->do_action = DoAction;
}

// One type for each set of interfaces, made when first needed.
GType TypeFor(unsigned interfaces) {
    // GObject registers a type name once per process and static types stay for good, so the result
    // is kept here by its five interface bits. Zero marks a set that has not been registered yet.
    static GType types[32] = {};
    // A reference into the table, so the assignment from g_type_register_static below also fills
    // the cache.
    GType& type = types[interfaces & 31];
    if (type) return type;
    GTypeInfo info{};
    info.class_size = sizeof(AtkObjectClass);
    info.class_init = ClassInit;
    // Must be the size of TNodeObject, not of AtkObject, or the node pointer would lie outside the
    // memory GObject allocates.
    info.instance_size = sizeof(TNodeObject);
    // The bits make the name unique: text and editable text, 1 and 16, give "NimbrelAccessible17".
    const std::string name = "NimbrelAccessible" + std::to_string(interfaces);
    type = g_type_register_static(ATK_TYPE_OBJECT, name.c_str(), &info, GTypeFlags(0));
    // Every node has a position and a size, so this interface depends on no bit. All interfaces
    // are added before the type is returned, and so before the first object of it exists.
    const GInterfaceInfo component{ComponentInit, nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
    if (interfaces & TAccessibleNode::WithText) {
        const GInterfaceInfo text{TextInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_TEXT, &text);
    }
    if (interfaces & TAccessibleNode::WithEditableText) {
        const GInterfaceInfo editable{EditableTextInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_EDITABLE_TEXT, &editable);
    }
    if (interfaces & TAccessibleNode::WithValue) {
        const GInterfaceInfo value{ValueInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_VALUE, &value);
    }
    if (interfaces & TAccessibleNode::WithAction) {
        const GInterfaceInfo action{ActionInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    }
    if (interfaces & TAccessibleNode::WithWindow) {
        // AtkWindow has only signals.
        const GInterfaceInfo window{nullptr, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_WINDOW, &window);
    }
    return type;
}

// Has no lock: RunSoon, DropPendingWork and FLTK's timeouts must all run on the same thread.
std::deque<std::function<void()>> pendingWork;

void RunPendingWork(void*) {
    while (!pendingWork.empty()) {
        // The work leaves the queue before it runs. It may open a modal box whose own loop gets
        // back into this function, or drop the queue, and neither may run it twice or destroy it
        // while it runs.
        std::function<void()> work = std::move(pendingWork.front());
        pendingWork.pop_front();
        work();
    }
}

} // namespace

TAccessibleNode::TAccessibleNode(AtkRole role, unsigned interfaces)
    : atk_(ATK_OBJECT(g_object_new(TypeFor(interfaces), nullptr))), interfaces_(interfaces) {
    // Until this line the object answers as one whose node is gone. The node keeps the single
    // reference that g_object_new gave it.
    reinterpret_cast<TNodeObject*>(atk_)->node = this;
    atk_->role = role;
    atk_->layer = ATK_LAYER_WIDGET;
}

TAccessibleNode::~TAccessibleNode() {
    // Comes before the reference is dropped, since others may hold references that keep the object
    // alive after its node. It also needs atk_ for its signal.
    Forget();
    g_object_unref(atk_);
}

void TAccessibleNode::Forget() {
    auto* object = reinterpret_cast<TNodeObject*>(atk_);
    // Makes a second call do nothing, so a node forgotten early does not announce its end again
    // from the destructor.
    if (!object->node) return;
    // Cleared before the signal: a listener that asks the object something in reply must not reach
    // a node that may already be half destroyed.
    object->node = nullptr;
    atk_object_notify_state_change(atk_, ATK_STATE_DEFUNCT, TRUE);
}

void TAccessibleNode::SetParent(TAccessibleNode* parent) {
    parent_ = parent;
    atk_object_set_parent(atk_, parent ? parent->Atk() : nullptr);
    // Takes the present text, caret and selection as already told, so that the first report holds
    // just what changed since. These are virtual calls, which the base constructor could not pass
    // on to a derived node.
    reportedText_ = Text();
    reportedCaret_ = Caret();
    Selection(reportedSelStart_, reportedSelEnd_);
}

void TAccessibleNode::ReportTextChanges(bool caretToo) {
    if (!(interfaces_ & WithText)) return;
    const std::string now = Text();
    if (now != reportedText_) {
        // Refers to reportedText_ itself, so whatever is needed of the old text has to be taken
        // out before the assignment below.
        const std::string& was = reportedText_;
        const TChangedStretch changed = ChangedStretch(was, now);
        const std::string removed = was.substr(changed.start, changed.removed);
        const std::string inserted = now.substr(changed.start, changed.inserted);
        // The stretch is in bytes and the signals count characters. One position serves both
        // signals, because the removed and the inserted piece start at the same byte.
        const gint at = CharOffset(was, static_cast<int>(changed.start));
        if (!removed.empty())
            g_signal_emit_by_name(atk_, "text-remove", at,
                                  static_cast<gint>(g_utf8_strlen(removed.c_str(), -1)),
                                  removed.c_str());
        // Stands between the two signals: the removal is told first, then the insertion at the
        // same place.
        reportedText_ = now;
        if (!inserted.empty())
            g_signal_emit_by_name(atk_, "text-insert", at,
                                  static_cast<gint>(g_utf8_strlen(inserted.c_str(), -1)),
                                  inserted.c_str());
    }
    // What was last told of the caret and the selection stays as it is here, so a later call with
    // the caret still reports the move.
    if (!caretToo) return;
    const int caret = Caret();
    if (caret != reportedCaret_) {
        reportedCaret_ = caret;
        g_signal_emit_by_name(atk_, "text-caret-moved", CharOffset(now, caret));
    }
    int start = 0, end = 0;
    Selection(start, end);
    if (start != reportedSelStart_ || end != reportedSelEnd_) {
        // A move from one empty selection to another, say 3 to 3 becoming 4 to 4, is recorded but
        // not signalled; one that appears, changes or vanishes is.
        const bool had = reportedSelStart_ != reportedSelEnd_;
        reportedSelStart_ = start;
        reportedSelEnd_ = end;
        if (had || start != end) g_signal_emit_by_name(atk_, "text-selection-changed");
    }
}

void TAccessibleNode::ReportValue(double was, bool caretToo) {
    const double value = CurrentValue();
    // Without a value interface, or when the value is still WAS, there may yet be text to tell, so
    // the text report is made in any case.
    if (!(interfaces_ & WithValue) || value == was) {
        ReportTextChanges(caretToo);
        return;
    }
    // The value first, as toolkits tell a step: a screen reader says it and
    // takes the caret where the new text puts it as no move of its own.
    AtkPropertyValues values{};
    values.property_name = "accessible-value";
    g_value_init(&values.new_value, G_TYPE_DOUBLE);
    g_value_set_double(&values.new_value, value);
    g_signal_emit_by_name(atk_, "property-change::accessible-value", &values);
    g_value_unset(&values.new_value);
    ReportTextChanges(caretToo);
}

// Queues the work in order. The single timeout serves however many pieces are waiting, as
// RunPendingWork empties the queue.
void RunSoon(std::function<void()> work) {
    pendingWork.push_back(std::move(work));
    // FLTK takes a timeout off its list before calling it, so work queued while other work is
    // running sets a new one, which the loop of a modal box can then serve.
    if (!Fl::has_timeout(RunPendingWork)) Fl::add_timeout(0.0, RunPendingWork);
}

void DropPendingWork() {
    Fl::remove_timeout(RunPendingWork);
    pendingWork.clear();
}
