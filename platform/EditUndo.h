// The edit's single-level undo, as a value: the text an undo brings back,
// and the run of typing that the next typed character may join.
//
// The merge rule: a typed character joins the open run when it is typed
// where the run left the caret, into the text the run left, with nothing
// selected; the run's undo then still brings back the text from before the
// run. Any other change (a deletion, a paste, a cut, a step, an undo) ends
// the run, and its undo brings back the text from just before it. Text set
// by code leaves nothing to undo.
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

    bool Joins(const TChange& change) const;
    void Record(const TChange& change);
    void Forget();
    // What an undo brings back; none when there is nothing to undo.
    const std::optional<std::string>& Target() const { return before_; }

private:
    std::optional<std::string> before_;
    bool runOpen_ = false;
    std::string runText_;
    int runCaret_ = 0;
};
