#pragma once

#include "hints/solver/step.h"

// What follows from a missing dot, X or V in a puzzle that shows all of them.
namespace lanternfold::hints {

// A digit that would clash with every candidate of a neighbour goes. Kropki and XV steps reason
// from one missing mark, the domino step from an edge with no mark at all.
bool KropkiNonConnectionImpossibleNotesHelper(solving::Board& board, Step& step);
bool ApplyKropkiNonConnectionImpossibleNotes(solving::Board& board, const Step& step, Hints* hints);

bool DominoXVNonConnectionImpossibleNotesHelper(solving::Board& board, Step& step);
bool ApplyDominoXVNonConnectionImpossibleNotes(solving::Board& board, const Step& step,
                                               Hints* hints);

bool DominoNonConnectionImpossibleNotesHelper(solving::Board& board, Step& step);
bool ApplyDominoNonConnectionImpossibleNotes(solving::Board& board, const Step& step, Hints* hints);

// A digit restricted to two unmarked neighbours takes its partners from both.
bool ApplyKropkiNonConnectionCandidateInUnit(solving::Board& board, const Step& step, Hints* hints);
bool ApplyDominoXVNonConnectionCandidateInUnit(solving::Board& board, const Step& step,
                                               Hints* hints);

// A cell beside every place of a digit, with no dot of one colour to any, loses those partners.
bool KropkiNonConnectionCandidatesSetHelper(solving::Board& board, Step& step);
bool ApplyKropkiNonConnectionCandidatesSet(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
