#pragma once

#include "hints/solver/step.h"

// What follows from a missing dot, X or V in a puzzle that shows all of them.
namespace lanternfold::hints {

// A digit that would clash with every candidate of a neighbour goes. Kropki and XV steps reason
// from one missing mark, the domino step from an edge with no mark at all.
bool KropkiNonConnectionImpossibleNotesHelper(Board& board, Step& step);
bool ApplyKropkiNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints);

bool DominoXVNonConnectionImpossibleNotesHelper(Board& board, Step& step);
bool ApplyDominoXVNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints);

bool DominoNonConnectionImpossibleNotesHelper(Board& board, Step& step);
bool ApplyDominoNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints);

// A digit restricted to two unmarked neighbours takes its partners from both.
bool ApplyKropkiNonConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints);
bool ApplyDominoXVNonConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints);

// A cell beside every place of a digit, with no dot of one colour to any, loses those partners.
bool KropkiNonConnectionCandidatesSetHelper(Board& board, Step& step);
bool ApplyKropkiNonConnectionCandidatesSet(Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
