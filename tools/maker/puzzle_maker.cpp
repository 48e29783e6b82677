#include "maker/puzzle_maker.h"

#include <algorithm>

#include "exact/verdict.h"
#include "maker/grader.h"
#include "support/lists.h"

namespace lanternfold::maker {
namespace {

using exact::CellSet;

constexpr Symmetry kUsualSymmetries[] = {
    Symmetry::HalfTurn,    Symmetry::HalfTurn,   Symmetry::QuarterTurn,
    Symmetry::QuarterTurn, Symmetry::Mirror,     Symmetry::Mirror,
    Symmetry::QuarterTurn, Symmetry::TwoMirrors, Symmetry::TwoMirrors};
// From this many givens on they follow the whole symmetry; fewer would be wasted in fours.
constexpr int kPlentyOfGivens = 20;
// Harder puzzles are rarer, so each point of difficulty earns a layout more rounds.
constexpr int kRoundsPerDifficulty = 2;

struct Choice {
  CellSet givens;
  Grade grade;  // Difficulty 0 when the puzzle cannot be solved.

  bool IsSolvable() const { return grade.difficulty > 0; }

  // Below the wanted difficulty a longer solve is the way up; at it, fewer givens are better.
  bool IsBetterThan(const Choice& other, int wanted) const {
    if (grade.difficulty != other.grade.difficulty)
      return grade.difficulty > other.grade.difficulty;
    if (grade.difficulty < wanted) return grade.seconds > other.grade.seconds;
    return givens.count() < other.givens.count();
  }
};

// Chooses the givens for one layout: adds them until it can be solved, then takes back what it can.
class GivenChooser {
 public:
  GivenChooser(const PuzzleGrid& grid, const LevelRecipe& recipe, Symmetry symmetry, Random& random)
      : recipe_(recipe), grader_(grid), random_(random) {
    const exact::Problem& problem = grader_.Problem();
    // Nobody sees the pattern of givens under fog.
    const std::size_t groupSize = problem.fog.any()                       ? 1
                                  : recipe.fewestGivens < kPlentyOfGivens ? 2
                                                                          : 4;
    for (int cell = 0; cell < problem.CellCount(); ++cell) {
      Shape images = ImagesOf(PointOf(problem.PositionOf(cell)), symmetry, problem.size);
      images.resize(std::min(groupSize, images.size()));
      CellSet group;
      for (Point image : images) group.set(problem.CellAt(CellOf(image)));
      AddUnique(groups_, group);
    }
    for (const exact::Constraint& constraint : problem.constraints) {
      if (constraint.subtlety == 0) onClues_ |= exact::SetOf(constraint.cells);
    }
  }

  // Each round starts again from a part of the best choice so far.
  Choice Choose() {
    Choice best;
    for (int round = 0; round < kRoundsPerDifficulty * recipe_.difficulty; ++round) {
      CellSet start;
      for (const CellSet& group : groups_) {
        if (random_.Range(0, 3) > 0) start |= group & best.givens;
      }
      const Choice choice = Thin(Complete(start));
      if (choice.IsBetterThan(best, recipe_.difficulty)) best = choice;
      if (best.IsSolvable() && best.givens.none()) break;
    }
    return best;
  }

 private:
  Choice Try(const CellSet& givens) {
    grader_.SetGivens(givens);
    return {givens, grader_.Solve(recipe_.difficulty).value_or(Grade())};
  }

  bool IsTooFew(const CellSet& givens) const {
    return static_cast<int>(givens.count()) < recipe_.fewestGivens;
  }

  // A digit on a clue crowds it and gives it away, so those are the last added and the first to go.
  void ShuffleGroups() {
    random_.Shuffle(groups_);
    std::stable_partition(groups_.begin(), groups_.end(),
                          [&](const CellSet& group) { return (group & onClues_).none(); });
  }

  // New givens go where a player would be stuck, and can see them.
  Choice Complete(CellSet givens) {
    for (;;) {
      grader_.SetGivens(givens);
      const exact::Deduction deduction = exact::Deduce(grader_.Problem(), recipe_.difficulty);
      if (deduction.isComplete && !IsTooFew(givens)) {
        if (const Choice choice = Try(givens); choice.IsSolvable()) return choice;
      }
      const CellSet wanted = deduction.isComplete ? ~givens : deduction.clear & ~deduction.filled;
      ShuffleGroups();
      const auto group = std::find_if(groups_.begin(), groups_.end(),
                                      [&](const CellSet& cells) { return (cells & wanted).any(); });
      if (group == groups_.end()) return {};
      givens |= *group;
    }
  }

  Choice Thin(Choice choice) {
    ShuffleGroups();
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
      const CellSet fewer = choice.givens & ~*group;
      if (fewer == choice.givens || IsTooFew(fewer)) continue;
      if (const Choice thinner = Try(fewer); thinner.IsSolvable()) choice = thinner;
    }
    return choice;
  }

  const LevelRecipe& recipe_;
  Grader grader_;
  Random& random_;
  std::vector<CellSet> groups_;  // Cells that are given together or not at all.
  CellSet onClues_;
};

// Regions replace the boxes and fog restricts nothing, so neither can be needed on top of the rest.
bool UsesItsRules(const Sketch& sketch) {
  const auto restricts = [](const Variant* variant) {
    return variant->key != "irregular" && variant->key != "fog";
  };
  return std::none_of(sketch.variants.begin(), sketch.variants.end(), restricts) ||
         exact::NeedsItsVariant(*sketch.Grid());
}

}  // namespace

std::optional<Sketch> MakePuzzle(const LevelRecipe& recipe) {
  Random random(recipe.seed);
  Symmetry symmetry{};
  std::optional<Sketch> bestSketch;
  Choice best;
  for (int tried = 0, reached = 0; tried < recipe.layouts && reached < recipe.choices; ++tried) {
    // The first symmetry that works is kept, or the one that needs the fewest givens would always
    // win.
    if (!bestSketch) symmetry = recipe.symmetry.value_or(random.Pick(kUsualSymmetries));
    std::optional<Sketch> sketch = LayOut(recipe, symmetry, random);
    if (!sketch) continue;
    const Choice choice = GivenChooser(*sketch->Grid(), recipe, symmetry, random).Choose();
    sketch->givens = choice.givens;
    if (!choice.IsSolvable() || !UsesItsRules(*sketch)) continue;
    reached += choice.grade.difficulty == recipe.difficulty;
    if (!choice.IsBetterThan(best, recipe.difficulty)) continue;
    best = choice;
    bestSketch = sketch;
  }
  return bestSketch;
}

}  // namespace lanternfold::maker
