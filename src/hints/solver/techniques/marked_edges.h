#pragma once

#include "hints/solver/step.h"

// What follows from a kropki dot, an X or a V between two open cells.
namespace lanternfold::hints {

// A candidate without a partner across the mark goes.
bool KropkiConnectionImpossibleNotesHelper(Board& board, Step& step);
bool DominoXVConnectionImpossibleNotesHelper(Board& board, Step& step);
bool ApplyConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints);

// A cell with two dots of the step's colour, to cells that see each other, needs two partners.
bool KropkiDoubleConnectionHelper(Board& board, Step& step);
bool ApplyKropkiDoubleBlackConnection(Board& board, const Step& step, Hints* hints);
bool ApplyKropkiDoubleWhiteConnection(Board& board, const Step& step, Hints* hints);

// A digit restricted to the two cells of a mark leaves them only itself and its partners.
bool ApplyKropkiConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints);
bool ApplyDominoXVConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints);

// When every place of a digit has a mark, the digit's only partner stands across one of them.
bool DominoCandidatesMatchingRestrictionsHelper(Board& board, Step& step);
bool ApplyDominoCandidatesMatchingRestrictions(Board& board, const Step& step, Hints* hints);

// The edge between the step's two cells, when they are neighbours and the only places of the
// step's digit in its unit.
std::optional<Edge> EdgeBetweenOnlyPlaces(const Board& board, const Step& step);

}  // namespace lanternfold::hints
