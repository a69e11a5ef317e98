#include "EditUndo.h"

bool TEditUndo::Joins(const TChange& change) const {
    return change.typed && runOpen_ && before_ && change.was == runText_ &&
           change.selLengthBefore == 0 && change.selStartBefore == runCaret_;
}

void TEditUndo::Record(const TChange& change) {
    if (!Joins(change)) before_ = change.was;
    runOpen_ = change.typed;
    runText_ = change.typed ? change.now : std::string();
    runCaret_ = change.caretAfter;
}

void TEditUndo::Forget() {
    before_.reset();
    runOpen_ = false;
    runText_.clear();
}
