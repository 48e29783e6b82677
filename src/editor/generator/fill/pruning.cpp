#include "editor/generator/fill/pruning.h"

#include "analyser/solver/pruning.h"
#include "solving/pruning.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

void RemoveImpossibleNotesPalindrome(Board& board) {
  for (const CellList& line : board.Rules().Palindromes()) {
    for (int i = 0; i < line.Count(); ++i) {
      if (!board.IsOpen(line[i])) board.Keep(line[line.Count() - 1 - i], board.Options(line[i]));
    }
  }
}

bool ReachesEveryUnit(CellSet cells) {
  for (UnitKind kind : kUnitKinds) {
    for (Unit unit : UnitsOf(kind)) {
      if (!cells.Intersects(GetUnitPositions(unit))) return false;
    }
  }
  return true;
}

}  // namespace

Board GetDefaultNotes(const RuleTables& rules, const PE_PuzzleGrid& grid) {
  Board board(rules, grid);
  RemoveImpossibleNotes(board);
  return board;
}

void RemoveImpossibleNotes(Board& board) {
  const StyleRules& style = board.Style();
  if (style.nonConsecutive) RemoveImpossibleNotesNonConsecutive(board);
  if (style.thermo) analyser::RemoveImpossibleNotesThermometer(board);
  if (style.arrow) RemoveImpossibleNotesArrow(board);
  if (style.palindrome) RemoveImpossibleNotesPalindrome(board);
  if (style.renban) RemoveImpossibleNotesRenban(board);
}

bool IsNotesValid(const Board& board) {
  if (board.PlacesOfAny(DigitSet::All()) != board.OpenCells()) return false;
  for (int digit : DigitSet::All()) {
    if (!ReachesEveryUnit(board.Places(digit) | board.CellsWith(digit))) return false;
  }
  return true;
}

}  // namespace lanternfold::generator
