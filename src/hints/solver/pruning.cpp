/*
 * Removes notes that the special rules of a style exclude, by running a table of pruning functions
 * in order. A full run applies every rule that the style needs; a repeat run with no new digit
 * applies only those that read notes.
 */
#include "hints/solver/pruning.h"

#include "solving/pruning.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

void RemoveImpossibleNotesThermometer(Board& board) {
  for (const CellList& line : board.Rules().Thermometers()) {
    for (int i = 0; i < line.Count(); ++i) {
      board.Keep(line[i], ThermometerDigitsAt(i, line.Count()));
      if (board.IsOpen(line[i])) continue;
      for (int j = 0; j < line.Count(); ++j) {
        // Each place along the line raises the digit by at least one: with a 4 at index 2, index 0
        // holds at most 2 and index 4 at least 6.
        const int tightest = board.Digit(line[i]) + j - i;
        board.Keep(line[j], j < i ? DigitSet::AtMost(tightest) : DigitSet::AtLeast(tightest));
      }
    }
  }
}

void RemoveImpossibleNotesPalindrome(Board& board) {
  for (const CellList& line : board.Rules().Palindromes()) {
    // Going over the whole line treats each mirrored pair in both directions, so both cells end
    // with the options they share.
    for (int i = 0; i < line.Count(); ++i) {
      board.Keep(line[line.Count() - 1 - i], board.Options(line[i]));
    }
  }
}

enum class Reads { PlacedDigits, Notes };

struct PruningRule {
  bool StyleRules::*needs;
  void (*prune)(Board&);
  Reads reads;
};

// Each rule sees the removals of those before it.
constexpr PruningRule kPruningRules[] = {
    {&StyleRules::thermo, RemoveImpossibleNotesThermometer, Reads::PlacedDigits},
    {&StyleRules::nonConsecutive, RemoveImpossibleNotesNonConsecutive, Reads::PlacedDigits},
    {&StyleRules::arrow, RemoveImpossibleNotesArrow, Reads::Notes},
    {&StyleRules::killer, RemoveImpossibleNotesKiller, Reads::PlacedDigits},
    {&StyleRules::kropki, RemoveImpossibleNotesKropki, Reads::PlacedDigits},
    {&StyleRules::xv, RemoveImpossibleNotesXV, Reads::PlacedDigits},
    {&StyleRules::palindrome, RemoveImpossibleNotesPalindrome, Reads::Notes},
    {&StyleRules::renban, RemoveImpossibleNotesRenban, Reads::Notes},
};

}  // namespace

void RemoveImpossibleNotes(Board& board) {
  for (const PruningRule& rule : kPruningRules) {
    if (board.Style().*rule.needs) rule.prune(board);
  }
}

void PruneAgain(Board& board, CellSet openThen) {
  // Rules that read placed digits have nothing new to work on until a cell is filled, whereas
  // removed notes can let the others remove more.
  if (board.OpenCells() != openThen) return RemoveImpossibleNotes(board);
  for (const PruningRule& rule : kPruningRules) {
    if (rule.reads == Reads::Notes && board.Style().*rule.needs) rule.prune(board);
  }
}

}  // namespace lanternfold::hints
