// The edit's single-level undo, as a value: the text an undo brings back,
// and the run of typing that the next typed character may join.
//
// The merge rule: a typed character joins the open run when it is typed
// where the run left the caret, into the text the run left, with nothing
// selected; the run's undo then still brings back the text from before the
// run. Any other change (a deletion, a paste, a cut, a step, an undo) ends
// the run, and its undo brings back the text from just before it. Text set
// by code leaves nothing to undo.
//
// A change may belong to a group: one edit of the user's that changed
// several edits together (an address pasted across a row of fields). Each
// edit keeps its own record of it, tagged with the group and its place in
// it; the group stands while every member's record is still that one.
#pragma once

#include <optional>
#include <string>

class TEditUndo {
public:
    // One change of the text that the user made.
    struct TChange {
        std::string was, now;
        // A character typed, and where: the selection before it.
        bool typed = false;
        int selStartBefore = 0, selLengthBefore = 0;
        // Where the caret is after it.
        int caretAfter = 0;
    };
    // The group a change belongs to, and its place among the SIZE edits
    // that it changed; id 0 for none.
    struct TGroup {
        unsigned id = 0;
        int place = 0, size = 0;
    };

    bool Joins(const TChange& change) const;
    void Record(const TChange& change);
    void Record(const TChange& change, const TGroup& group);
    void Forget();
    // What an undo brings back; none when there is nothing to undo.
    const std::optional<std::string>& Target() const { return before_; }
    // The group of the change that an undo takes back; id 0 for none.
    const TGroup& Group() const { return group_; }

private:
    TGroup group_;
    std::optional<std::string> before_;
    bool runOpen_ = false;
    std::string runText_;
    int runCaret_ = 0;
};
