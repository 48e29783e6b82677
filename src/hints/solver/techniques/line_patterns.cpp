/*
 * Applies box-and-line confinement, Y-Wings and fish. The searches under solving/patterns find a
 * pattern, a helper copies it into the step, and the Apply function rebuilds it from the step's
 * fields to work out which cells lose the digit. Helper and Apply function must therefore agree on
 * which field holds what and in which order. The box-line and Y-Wing helpers try the one pattern
 * they are given, while the fish helper goes on to the next digit when an attempt fails.
 */
#include "hints/solver/techniques/line_patterns.h"

#include "hints/solver/techniques/wording.h"
#include "solving/patterns/box_lines.h"
#include "solving/patterns/fish.h"
#include "solving/patterns/y_wing.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

bool TakeBoxLines(Board& board, Step& step, const std::optional<BoxLines>& pattern) {
  if (!pattern) return false;
  step.digit = pattern->digit;
  step.numbers = pattern->boxes;
  step.lines = pattern->lines;
  return ApplyStep(board, step);
}

// Returns the cells that lost the digit.
CellList ClearBoxLines(Board& board, const Step& step) {
  // The targets are listed before the removal, since the message still has to name them when they
  // no longer hold the digit. An empty list tells the callers that nothing changed.
  const CellList targets =
      TargetsOf(board, BoxLines{step.unit.kind, step.digit, step.numbers, step.lines});
  board.Remove(CellSet::From(targets), DigitSet::Of(step.digit));
  return targets;
}

}  // namespace

bool CandidateLineHelper(Board& board, Step& step) {
  return TakeBoxLines(board, step, FindCandidateLine(board, step.unit.kind));
}

// When the digit fits only one line within a box, that line's digit must lie in the box, so the
// rest of the line can lose it.
bool ApplyCandidateLine(Board& board, const Step& step, Hints* hints) {
  const CellList targets = ClearBoxLines(board, step);
  if (targets.IsEmpty()) return false;
  return Say(hints, "Candidate Line (", step.unit.kind, "): In box ", step.numbers[0], ", ",
             step.digit, " can only go in ", step.unit.kind, " ", step.lines[0], " which removes ",
             step.digit, " as a candidate from ", targets, ".");
}

bool MultipleLinesHelper(Board& board, Step& step) {
  return TakeBoxLines(board, step, FindMultipleLines(board, step.unit.kind));
}

// Two boxes whose places for a digit share two lines use up both lines. If 5 fits only rows 1 and
// 3 in boxes 1 and 2, the 5 of box 3 must be in row 2. The step must hold two boxes and two lines.
bool ApplyMultipleLines(Board& board, const Step& step, Hints* hints) {
  const CellList targets = ClearBoxLines(board, step);
  if (targets.IsEmpty()) return false;
  return Say(hints, "Multiple Lines (", step.unit.kind, "s): In boxes ", step.numbers[0], " and ",
             step.numbers[1], ", ", step.digit, " can only go in ", step.unit.kind, "s ",
             step.lines[0], " and ", step.lines[1], " which removes ", step.digit,
             " as a candidate from ", targets, ".");
}

bool YWingHelper(Board& board, Step& step) {
  const auto wing = FindYWing(board);
  if (!wing) return false;
  // ApplyYWing reads these by position, so the pivot must come first.
  step.cells = {wing->pivot, wing->firstWing, wing->secondWing};
  return ApplyStep(board, step);
}

bool ApplyYWing(Board& board, const Step& step, Hints* hints) {
  const YWingCells wing{step.cells[0], step.cells[1], step.cells[2]};
  const CellList targets = TargetsOf(board, wing);
  if (targets.IsEmpty()) return false;
  // The explanation is made while the board still has the candidates that form the wing. With a
  // pivot of 1/2 and wings of 1/3 and 2/3, one wing must be 3, so the targets lose 3.
  if (hints != nullptr) hints->push_back(Explain(board, wing));
  board.Remove(CellSet::From(targets), DigitOf(board, wing));
  return true;
}

bool NWingHelper(Board& board, Step& step) {
  for (int digit : DigitSet::All()) {
    const NumberList bases = FindFishBases(board, digit, step.unit.kind, step.size);
    if (bases.IsEmpty()) continue;
    step.digit = digit;
    // The message prints the bases as a set, so this order does not show in its list of base
    // lines; it is the order in which CatchOf receives them.
    step.numbers = bases.Reversed();
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyNWing(Board& board, const Step& step, Hints* hints) {
  const UnitKind baseKind = step.unit.kind;
  const UnitKind crossKind = CrossKind(baseKind);
  // If 4 fits only columns 3 and 8 in rows 2 and 7, those two rows supply the 4 of both columns,
  // and the columns' other cells lose it.
  const auto [crossLines, targets] = CatchOf(board, step.digit, baseKind, step.numbers);
  if (!board.Remove(CellSet::From(targets), DigitSet::Of(step.digit))) return false;
  // A size other than 2 or 3 is reported as a Jellyfish.
  const char* name = step.size == 2 ? "X-Wing" : step.size == 3 ? "Swordfish" : "Jellyfish";
  return Say(hints, name, " (", baseKind, "): ", step.digit, " is restricted to ", crossKind, "s ",
             AsSet(crossLines), " in ", baseKind, "s ", AsSet(step.numbers), ". This removes ",
             step.digit, " as a candidate in ", targets, ".");
}

}  // namespace lanternfold::hints
