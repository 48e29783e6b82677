/*
 * Completes a grid by depth-first search over masks of candidate digits. Propagation narrows the
 * masks until nothing more follows; then a guess fixes one open cell and the search recurses on
 * its own copy of the masks. Limits, blame counts and found solutions are shared by all branches,
 * so a contradiction in one steers the guesses made after it.
 */
#include "exact/search.h"

#include <optional>
#include <utility>

namespace lanternfold::exact {
namespace {

class Search {
 public:
  Search(const Problem& problem, SearchLimits limits, Random* random)
      : problem_(problem), limits_(limits), random_(random) {
    for (int cell = 0; cell < problem.CellCount(); ++cell) {
      for (int other = 0; other < problem.CellCount(); ++other) {
        if (problem.peers[cell][other]) peers_[cell].push_back(other);
      }
    }
    for (const Constraint& constraint : problem.constraints) {
      scopes_.push_back(SetOf(constraint.cells));
      Blame(constraint.cells);
    }
  }

  std::vector<Digits> Run() && {
    Masks candidates{};
    for (int cell = 0; cell < problem_.CellCount(); ++cell) {
      candidates[cell] =
          problem_.givens[cell] ? Bit(problem_.solution[cell]) : DigitsUpTo(problem_.size);
    }
    // With nothing settled yet, the first propagation treats every cell as changed.
    Explore(candidates, Masks{});
    return std::move(solutions_);
  }

 private:
  // `settled` holds the candidates whose consequences have all been drawn.
  void Explore(Masks candidates, const Masks& settled) {
    if (!Propagate(candidates, settled)) return;
    const std::optional<int> cell = CellToGuess(candidates);
    if (!cell) {
      Digits& digits = solutions_.emplace_back();
      for (int each = 0; each < problem_.CellCount(); ++each)
        digits[each] = Lowest(candidates[each]);
      return;
    }
    std::vector<int> digits = Members(candidates[*cell]);
    if (random_ != nullptr) random_->Shuffle(digits);
    for (int digit : digits) {
      // Both limits hold for the whole search and are checked before a guess, so a grid that
      // propagation alone completes costs no guesses.
      if (solutions_.size() >= limits_.solutions || limits_.guesses == 0) return;
      --limits_.guesses;
      Masks guess = candidates;
      guess[*cell] = Bit(digit);
      // The parent's masks are fully propagated, so the child has just the guessed cell to start
      // from.
      Explore(guess, candidates);
    }
  }

  // Returns false on a contradiction. The cheap unit rules are exhausted before each round of
  // clues.
  bool Propagate(Masks& candidates, Masks settled) {
    CellSet changed;
    do {
      while (candidates != settled) {
        for (int cell = 0; cell < problem_.CellCount(); ++cell) {
          if (candidates[cell] == settled[cell]) continue;
          settled[cell] = candidates[cell];
          changed.set(cell);
          if (IsSingle(candidates[cell]) && !ClearPeers(cell, candidates)) return false;
        }
        if (!PlaceLoneDigits(candidates)) return false;
      }
      // Emptying the set here means that the next round of clues covers just the cells changed
      // after this one.
      if (!NarrowClues(std::exchange(changed, {}), candidates)) return false;
    } while (candidates != settled);
    return true;
  }

  bool ClearPeers(int cell, Masks& candidates) {
    for (int peer : peers_[cell]) {
      candidates[peer] &= ~candidates[cell];
      if (candidates[peer] == 0) return Blame({cell, peer});
    }
    return true;
  }

  // Fills in digits that have one place left in a unit. With candidates {1,2}, {1,2} and {1,2,3}
  // in a unit of three, `twice` ends as {1,2}, so the third cell becomes 3. A digit with no place,
  // or a cell that alone must hold two digits, is a contradiction.
  bool PlaceLoneDigits(Masks& candidates) {
    for (const Unit& unit : problem_.units) {
      Mask once = 0;
      Mask twice = 0;
      for (int cell : unit.cells) {
        twice |= once & candidates[cell];
        once |= candidates[cell];
      }
      if (once != DigitsUpTo(problem_.size)) return Blame(unit.cells);
      for (int cell : unit.cells) {
        const Mask lone = candidates[cell] & ~twice;
        if (lone == 0) continue;
        if (!IsSingle(lone)) return Blame(unit.cells);
        candidates[cell] = lone;
      }
    }
    return true;
  }

  bool NarrowClues(const CellSet& changed, Masks& candidates) {
    for (std::size_t index = 0; index < scopes_.size(); ++index) {
      if ((scopes_[index] & changed).none()) continue;
      const Constraint& constraint = problem_.constraints[index];
      if (!constraint.diagram->Narrow(constraint.cells, candidates)) return Blame(constraint.cells);
    }
    return true;
  }

  // Remembers where contradictions arise, so that later guesses go there first. Returns false.
  bool Blame(const Cells& cells) {
    for (int cell : cells) ++blame_[cell];
    return false;
  }

  // Prefers much blame and few candidates; ties go to the lower index. Two candidates without
  // blame score 3 / 2 = 1.5, but four with a blame of 5 score 8 / 4 = 2 and win. The starting
  // blame keeps every open cell above zero, so an empty result means that no cell is open.
  std::optional<int> CellToGuess(const Masks& candidates) const {
    std::optional<int> best;
    double bestScore = 0;
    for (int cell = 0; cell < problem_.CellCount(); ++cell) {
      if (IsSingle(candidates[cell])) continue;
      const double score = (blame_[cell] + kBlameAtStart) / Count(candidates[cell]);
      if (score <= bestScore) continue;
      best = cell;
      bestScore = score;
    }
    return best;
  }

  static constexpr double kBlameAtStart = 3;

  const Problem& problem_;
  SearchLimits limits_;
  Random* random_;
  std::array<Cells, kMaxCells> peers_;
  // Parallel to `problem_.constraints`: NarrowClues uses one index for both.
  std::vector<CellSet> scopes_;
  std::array<int, kMaxCells> blame_{};
  std::vector<Digits> solutions_;
};

}  // namespace

std::vector<Digits> FindSolutions(const Problem& problem, SearchLimits limits, Random* random) {
  return Search(problem, limits, random).Run();
}

}  // namespace lanternfold::exact
