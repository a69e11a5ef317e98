// One object of the window's accessible tree, as ATK sees it: a GObject of
// ours (an AtkObject with the interfaces its kind needs) that asks a node
// for its role, name, children, states, text, value and action.
#pragma once

#include <atk/atk.h>

#include <functional>
#include <string>
#include <vector>

class TAccessibleNode {
public:
    // The ATK interfaces beyond AtkComponent that the node's object has.
    enum Interfaces : unsigned {
        Plain = 0,
        WithText = 1,
        WithValue = 2,
        WithAction = 4,
        WithWindow = 8,
        WithEditableText = 16
    };

    TAccessibleNode(AtkRole role, unsigned interfaces);
    virtual ~TAccessibleNode();
    TAccessibleNode(const TAccessibleNode&) = delete;
    TAccessibleNode& operator=(const TAccessibleNode&) = delete;

    AtkObject* Atk() const { return atk_; }
    TAccessibleNode* Parent() const { return parent_; }
    void SetParent(TAccessibleNode* parent);

    virtual std::string Name() const = 0;
    virtual std::string Description() const { return {}; }
    virtual std::vector<TAccessibleNode*> Children() const { return {}; }
    // Adds the states it has now; enabled, sensitive, visible and showing
    // are added for every node that is not gone.
    virtual void AddStates(AtkStateSet*) const {}

    // Text: the text and, as byte offsets, the caret and the selection.
    virtual std::string Text() const { return Name(); }
    virtual int Caret() const { return 0; }
    virtual void Selection(int& start, int& end) const { start = end = 0; }
    // Where the character at byte BYTE is drawn, on the screen or in its
    // window; false if that is not known. The byte at such a point, or -1.
    virtual bool CharacterExtents(int /*byte*/, int& /*x*/, int& /*y*/, int& /*w*/, int& /*h*/,
                                  bool /*inWindow*/) const {
        return false;
    }
    virtual int OffsetAtPoint(int /*x*/, int /*y*/, bool /*inWindow*/) const { return -1; }

    // Editable text, by byte offsets, done later from FLTK's loop (an edit
    // may open a modal box); false if the node's text cannot be edited.
    virtual bool ReplaceText(int /*start*/, int /*end*/, const std::string& /*text*/) {
        return false;
    }
    virtual void CopyText(int /*start*/, int /*end*/) {}
    virtual void CutText(int /*start*/, int /*end*/) {}
    virtual void PasteText(int /*position*/) {}

    // Value: the current value and its bounds.
    virtual double CurrentValue() const { return 0; }
    virtual double MinimumValue() const { return 0; }
    virtual double MaximumValue() const { return 0; }

    // Action: its one action, done later from FLTK's loop.
    virtual const char* ActionName() const { return "click"; }
    virtual std::string ActionDescription() const { return {}; }
    virtual void DoAction() {}

    // Component: the position and size, on the screen or in its window;
    // false if it is not shown.
    virtual bool Extents(int& x, int& y, int& w, int& h, bool inWindow) const = 0;
    // Asks for the keyboard focus; false if it takes none.
    virtual bool GrabFocus() { return false; }

    // Tells the screen reader what changed since it was last told: text
    // inserted or removed, the caret moved, the selection changed. The caret and the selection are
    // told only with CARET: a field that has no focus yet has no caret for a screen reader, and its
    // caret told before its focus reads as a move there.
    void ReportTextChanges(bool caret = true);
    // Tells the screen reader the value that was set, if it is not WAS,
    // then the text changes that came with it (the caret too with CARET).
    void ReportValue(double was, bool caret);
    // The node is about to go: ATK calls find nothing behind its object.
    void Forget();

private:
    AtkObject* atk_;
    TAccessibleNode* parent_ = nullptr;
    unsigned interfaces_;
    std::string reportedText_;
    int reportedCaret_ = 0, reportedSelStart_ = 0, reportedSelEnd_ = 0;
};

// Runs WORK from FLTK's loop soon, outside the bridge's dispatch: an action
// may open a modal box, which must not wait inside a D-Bus call.
void RunSoon(std::function<void()> work);
// Drops what RunSoon has not run yet.
void DropPendingWork();
