/*
 * Holds one undo step: Record stores the state that Joins compares the next change with.
 */
#include "EditUndo.h"

bool TEditUndo::Joins(const TChange& change) const {
    return change.typed && runOpen_ && before_ && change.was == runText_ &&
           change.selLengthBefore == 0 && change.selStartBefore == runCaret_;
}

void TEditUndo::Record(const TChange& change) {
    Record(change, TGroup{});
}

void TEditUndo::Record(const TChange& change, const TGroup& group) {
    // Joins must run before the run's fields are overwritten below; a joining change keeps the
    // older text.
    if (!Joins(change)) before_ = change.was;
    group_ = group;
    runOpen_ = change.typed;
    runText_ = change.typed ? change.now : std::string();
    runCaret_ = change.caretAfter;
}

void TEditUndo::Forget() {
    before_.reset();
    group_ = {};
    runOpen_ = false;
    runText_.clear();
}
