/*
 * Finds steps from the marks between neighbouring cells, and from their absence. Each search first
 * checks that its rule is in force, then gives AnyDomino a step to try on pairs of open neighbours
 * until one succeeds. A mark narrows both cells at once. A missing mark narrows only the second
 * cell, and the opposite direction gets its turn when the pair is met the other way round.
 */
#include "analyser/techniques/marks.h"
#include "analyser/techniques/techniques.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

// Two open neighbours. Each is met twice, once from either side.
struct Domino {
  CellIndex first;
  CellIndex second;
  Edge edge;
};

template <class Step>
bool AnyDomino(const Board& board, Step step) {
  for (CellIndex first : board.OpenCells()) {
    for (CellIndex second : NeighborsOf(first)) {
      if (!board.IsOpen(second)) continue;
      // A step that returns false must leave the board as it was, since the walk over the open
      // cells goes on.
      if (step(Domino{first, second, board.Rules().EdgeBetween(first, second)})) return true;
    }
  }
  return false;
}

// The digits that a neighbour cannot hold whichever candidate a cell takes: each candidate rules
// out itself and its `partners`.
template <class Partners>
DigitSet RuledOutByAll(DigitSet candidates, Partners partners) {
  // Without a white dot, 3 rules out 2, 3 and 4, and 4 rules out 3, 4 and 5, so together they rule
  // out 3 and 4. An empty set would rule out every digit, but Solve checks before each step that
  // open cells keep their solution digit.
  DigitSet common = DigitSet::All();
  for (int digit : candidates) common &= partners(digit).With(digit);
  return common;
}

template <class... Title>
bool RemoveFromSecond(SolveState& state, const Domino& domino, DigitSet digits,
                      const Title&... title) {
  const DigitSet removed = state.board.Remove(domino.second, digits);
  if (!removed) return false;
  state.Say(title..., "Connection Impossible Notes: ", Named(domino.first), " can only be ",
            state.board.Notes(domino.first), " removing ", removed, " as possibilities in ",
            Named(domino.second), ".");
  return true;
}

// What `source` took from `target` across a mark; nothing when it took nothing.
std::string Clause(const Board& board, Mark mark, CellIndex source, CellIndex target,
                   DigitSet removed) {
  if (!removed) return {};
  const auto name = [mark](CellIndex cell) {
    return mark == Mark::V ? GetPositionsString(cell) : kAllPositions[cell].ToString();
  };
  return Sentence(name(source), " can only be ", board.Notes(source), " removing ", removed,
                  " from ", name(target), ". ");
}

}  // namespace

bool ConnectionImpossibleNotes(SolveState& state, Mark mark) {
  Board& board = state.board;
  if (!IsInForce(mark, board.Style())) return false;
  return AnyDomino(board, [&](const Domino& domino) {
    const auto [first, second, edge] = domino;
    if (!edge.Has(mark) || (HasDot(edge) && HasXV(edge))) return false;
    // Both sets are taken before either cell changes, so neither removal builds on the other.
    // Across an X, notes 2 and 3 in one cell leave only 8 and 7 in the other.
    const DigitSet forFirst = PartnersOf(mark, board.Notes(second));
    const DigitSet forSecond = PartnersOf(mark, board.Notes(first));
    const DigitSet fromFirst = board.Keep(first, forFirst);
    const DigitSet fromSecond = board.Keep(second, forSecond);
    if (!fromFirst && !fromSecond) return false;
    state.Say(IsDot(mark) ? "Kropki " : "", MarkTitle(mark),
              " Connection Impossible Notes: ", Clause(board, mark, first, second, fromSecond),
              Clause(board, mark, second, first, fromFirst));
    return true;
  });
}

bool KropkiNonConnectionImpossibleNotes(SolveState& state, Mark mark) {
  if (!state.gates.negativeKropki) return false;
  return AnyDomino(state.board, [&](const Domino& domino) {
    const Edge edge = domino.edge;
    if (edge.Has(mark) || edge.foreign || (mark == Mark::White && HasXV(edge))) return false;
    const DigitSet candidates = state.board.Notes(domino.first);
    // Take a search for missing black dots, a white dot on the edge and 2 as the only candidate:
    // 1, 2 and 4 are ruled out at first, then 1 is given back, because 1-2 fits the white dot.
    DigitSet digits =
        RuledOutByAll(candidates, [mark](int digit) { return PartnersOf(mark, digit); });
    // The other dot may stand for a 1-2 pair.
    if (HasDot(edge)) digits -= candidates.Contains(1) ? DigitSet{1, 2} : DigitSet{1};
    return RemoveFromSecond(state, domino, digits, "Kropki Non-", MarkTitle(mark), " ");
  });
}

bool DominoXVNonConnectionImpossibleNotes(SolveState& state, Mark mark) {
  if (!state.gates.negativeXV) return false;
  return AnyDomino(state.board, [&](const Domino& domino) {
    const Edge edge = domino.edge;
    if (edge.Has(mark) || edge.foreign || HasDot(edge)) return false;
    const DigitSet candidates = state.board.Notes(domino.first);
    // Candidates 4 and 6 pass for X: each is the other's partner, so without an X the neighbour
    // can be neither. Candidates 2 and 6 fail, as their partners are 8 and 4.
    const bool isPair = candidates.Count() == 2 && PartnersOf(mark, candidates) == candidates;
    return isPair &&
           RemoveFromSecond(state, domino, candidates, "Domino Non-", MarkTitle(mark), " ");
  });
}

bool DominoNonConnectionImpossibleNotes(SolveState& state) {
  const StyleRules& style = state.board.Style();
  if (!style.negativeDominoes) return false;
  // With dots and sums both in play, 4 rules out 2, 3, 5 and 8 by dots and 1 and 6 by sums.
  const auto partners = [&style](int digit) {
    return (style.kropki ? DotPartnersOf(digit) : DigitSet()) |
           (style.xv ? XVPartnersOf(digit) : DigitSet());
  };
  const bool found = AnyDomino(state.board, [&](const Domino& domino) {
    if (!domino.edge.IsBare()) return false;
    const DigitSet digits = RuledOutByAll(state.board.Notes(domino.first), partners);
    return RemoveFromSecond(state, domino, digits, "Domino Non-");
  });
  if (found) state.LogLastSentence();
  return found;
}

}  // namespace lanternfold::analyser
