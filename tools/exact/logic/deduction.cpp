/*
 * Plays a puzzle by trying a ladder of techniques from the easiest, taking the first step found
 * and then starting again at the bottom. Each step carries a whole board of candidates, which
 * replaces the player's notes. The clue reader watches those notes and the cleared cells by
 * reference, and is told after each step which cells lost candidates. Ratings and times come from
 * the recorded steps alone.
 */
#include "exact/logic/deduction.h"

#include <algorithm>
#include <utility>

#include "exact/logic/clue_reader.h"
#include "exact/logic/patterns.h"

namespace lanternfold::exact {
namespace {

struct Rung {
  int difficulty;
  std::optional<Step> (*find)(const Notes& notes, ClueReader& clues, int difficulty);
};

// Fits a pattern finder to the signature of a rung: Pattern<FindSet, 2> calls FindSet(notes, 2),
// and with no size the finder gets the notes alone.
template <auto kFind, int... kSize>
std::optional<Step> Pattern(const Notes& notes, ClueReader&, int) {
  return kFind(notes, kSize...);
}
std::optional<Step> Clue(const Notes&, ClueReader& clues, int difficulty) {
  return clues.FindClueStep(difficulty);
}
std::optional<Step> RequiredDigit(const Notes&, ClueReader& clues, int difficulty) {
  return clues.FindRequiredDigit(difficulty);
}
std::optional<Step> LookAhead(const Notes&, ClueReader& clues, int) {
  return clues.FindLookAhead();
}

// Easiest first.
constexpr Rung kLadder[] = {
    {1, Pattern<FindPlainSingle>},
    {1, Clue},
    {2, Pattern<FindHiddenSingle>},
    {2, Pattern<FindNakedSingle>},
    {2, Clue},
    {3, Pattern<FindLockedDigit>},
    {3, Clue},
    {4, Pattern<FindSet, 2>},
    {4, Clue},
    {4, RequiredDigit},
    {5, Pattern<FindSet, 3>},
    {5, Clue},
    {5, RequiredDigit},
    {6, Clue},
    {6, Pattern<FindFish, 2>},
    {6, LookAhead},
    {7, Pattern<FindYWing>},
    {7, Pattern<FindSet, 4>},
    {8, Pattern<FindFish, 3>},
};

constexpr int kHardStep = 4;
// Each of these counts of hard steps adds 1 to a puzzle's difficulty.
constexpr int kManyHardSteps[] = {8, 20, 40};

// Indexed by a step's difficulty. The ladder gives 1 to 8, so its steps never read index 0 or the
// zeros that fill indices 9 and 10.
constexpr int kSecondsByDifficulty[kHardest + 1] = {0, 4, 6, 12, 20, 30, 45, 90, 120};

class Player {
 public:
  explicit Player(const Problem& problem)
      : problem_(problem), notes_{problem}, clear_(~problem.fog), clues_(notes_, clear_) {
    std::fill_n(notes_.candidates.begin(), problem.CellCount(), DigitsUpTo(problem.size));
  }

  Deduction Play(int hardest) {
    Deduction deduction;
    ReadGivens(notes_.candidates);
    while (!IsComplete()) {
      std::optional<Step> step = FindStep(hardest);
      if (!step) break;
      // Enter writes to the step's candidates and not to those in the notes, because Take still
      // needs the old ones to work out what was removed.
      if (step->IsPlacement()) Enter(step->cell, Lowest(step->digits), step->candidates);
      Take(*step);
      deduction.steps.push_back(*step);
    }
    deduction.isComplete = IsComplete();
    deduction.filled = notes_.filled;
    deduction.clear = clear_;
    return deduction;
  }

 private:
  bool IsComplete() const {
    // A filled cell must also match the solution, so a full board with a wrong digit is not
    // complete.
    for (int cell = 0; cell < problem_.CellCount(); ++cell) {
      if (!notes_.filled[cell] || notes_.candidates[cell] != Bit(problem_.solution[cell]))
        return false;
    }
    return true;
  }

  std::optional<Step> FindStep(int hardest) {
    for (const Rung& rung : kLadder) {
      // Stopping here relies on the ladder being sorted by difficulty.
      if (rung.difficulty > hardest) break;
      if (std::optional<Step> step = rung.find(notes_, clues_, rung.difficulty)) {
        step->difficulty = rung.difficulty;
        return step;
      }
    }
    return std::nullopt;
  }

  // A digit clears the fog around it, unless it turns out to have been a hidden given.
  void Enter(int cell, int digit, Masks& candidates) {
    Fill(cell, digit, candidates);
    // Without fog every cell was clear from the start, so Play has already read all the givens.
    if (problem_.fog.none()) return;
    clear_.set(cell);
    for (int other = 0; other < problem_.CellCount() && !problem_.givens[cell]; ++other) {
      if (problem_.PositionOf(cell).IsKingMove(problem_.PositionOf(other))) clear_.set(other);
    }
    ReadGivens(candidates);
  }

  void ReadGivens(Masks& candidates) {
    const CellSet unread = problem_.givens & clear_ & ~notes_.filled;
    for (int cell = 0; cell < problem_.CellCount(); ++cell) {
      if (unread[cell]) Fill(cell, problem_.solution[cell], candidates);
    }
  }

  void Fill(int cell, int digit, Masks& candidates) {
    notes_.filled.set(cell);
    candidates[cell] = Bit(digit);
    for (int peer = 0; peer < problem_.CellCount(); ++peer) {
      if (problem_.peers[cell][peer]) candidates[peer] &= ~Bit(digit);
    }
  }

  // The order matters: the removed candidates are found before the old notes are overwritten, and
  // the clue reader is told last, since it watches these notes and must see the new ones.
  void Take(Step& step) {
    CellSet changed;
    for (int cell = 0; cell < problem_.CellCount(); ++cell) {
      step.removed[cell] = notes_.candidates[cell] & ~step.candidates[cell];
      if (step.removed[cell] != 0) changed.set(cell);
    }
    notes_.candidates = step.candidates;
    clues_.OnChanged(changed);
  }

  const Problem& problem_;
  Notes notes_;
  CellSet clear_;
  ClueReader clues_;
};

}  // namespace

Deduction Deduce(const Problem& problem, int hardest) { return Player(problem).Play(hardest); }

// A hardest step of 5 with 21 steps of difficulty 4 or more passes the marks of 8 and 20, which
// gives 7. No steps at all give 1.
int DifficultyOf(const Deduction& deduction) {
  int difficulty = 1;
  int hardSteps = 0;
  for (const Step& step : deduction.steps) {
    difficulty = std::max(difficulty, step.difficulty);
    hardSteps += step.difficulty >= kHardStep;
  }
  for (int many : kManyHardSteps) difficulty += hardSteps >= many;
  return std::min(difficulty, kHardest);
}

// A locked digit at difficulty 3 costs 12 seconds and a placement at 1 costs 4, but a clue step at
// 1 costs nothing.
int SecondsFor(const Deduction& deduction) {
  int seconds = 0;
  for (const Step& step : deduction.steps) {
    // The plainest eliminations are seen along with the digit that they lead to.
    if (step.IsPlacement() || step.difficulty > 1) seconds += kSecondsByDifficulty[step.difficulty];
  }
  return seconds;
}

}  // namespace lanternfold::exact
