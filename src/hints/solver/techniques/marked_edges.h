#pragma once

#include "hints/solver/step.h"

// What follows from a kropki dot, an X or a V between two open cells.
namespace lanternfold::hints {

// A candidate without a partner across the mark goes.
bool KropkiConnectionImpossibleNotesHelper(solving::Board& board, Step& step);
bool DominoXVConnectionImpossibleNotesHelper(solving::Board& board, Step& step);
bool ApplyConnectionImpossibleNotes(solving::Board& board, const Step& step, Hints* hints);

// A cell with two dots of the step's colour, to cells that see each other, needs two partners.
bool KropkiDoubleConnectionHelper(solving::Board& board, Step& step);
bool ApplyKropkiDoubleBlackConnection(solving::Board& board, const Step& step, Hints* hints);
bool ApplyKropkiDoubleWhiteConnection(solving::Board& board, const Step& step, Hints* hints);

// A digit restricted to the two cells of a mark leaves them only itself and its partners.
bool ApplyKropkiConnectionCandidateInUnit(solving::Board& board, const Step& step, Hints* hints);
bool ApplyDominoXVConnectionCandidateInUnit(solving::Board& board, const Step& step, Hints* hints);

// When every place of a digit has a mark, the digit's only partner stands across one of them.
bool DominoCandidatesMatchingRestrictionsHelper(solving::Board& board, Step& step);
bool ApplyDominoCandidatesMatchingRestrictions(solving::Board& board, const Step& step,
                                               Hints* hints);

// The edge between the step's two cells, when they are neighbours and the only places of the
// step's digit in its unit.
std::optional<solving::Edge> EdgeBetweenOnlyPlaces(const solving::Board& board, const Step& step);

}  // namespace lanternfold::hints
