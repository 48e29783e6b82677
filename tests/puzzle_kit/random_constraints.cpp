/*
 * Adds random constraints to a grid whose digits are already filled in, picking the kinds by words
 * in the grid's style. Lines grow cell by cell with backtracking, cages spread from a free cell,
 * and edge and parity marks are read off the digits, so what is added is true of the solution. All
 * steps draw from one random stream, so adding, dropping or moving a draw changes what a seed
 * yields from there on.
 */
#include "puzzle_kit/random_constraints.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold::kit {
namespace {

using Digits = std::vector<int>;
using Path = std::vector<GridPosition>;

// The upper bound of Range is exclusive, so OneIn(3) holds for 0 out of 0, 1 and 2.
bool OneIn(int chances, Random& random) { return random.Range(0, chances) == 0; }

int Total(const Digits& digits) { return std::accumulate(digits.begin(), digits.end(), 0); }

DigitSet SetOf(const Digits& digits) {
  DigitSet set;
  for (int digit : digits) set.Add(digit);
  return set;
}

int Spread(const Digits& digits) { return SetOf(digits).Highest() - SetOf(digits).Lowest(); }

// A repeat makes the set smaller than the list: 3, 5, 3 has two members against three digits.
bool AllDiffer(const Digits& digits) { return SetOf(digits).Count() == std::ssize(digits); }

// What the digits along one kind of line must do.
struct LineRule {
  const char* family;
  int shortest;
  int longest;
  // Whether the first digits of a line of `length` cells can still be completed, or, with all of
  // them, whether the line holds.
  std::function<bool(const Digits& digits, int length)> allows;
  // False keeps the later lines of one Draw off the cells of its earlier lines. Lines of other
  // rules may still cross them.
  bool mayCross = true;
};

bool Rises(const Digits& digits, int) {
  return AllDiffer(digits) && std::is_sorted(digits.begin(), digits.end());
}

bool NeverFalls(const Digits& digits, int) { return std::is_sorted(digits.begin(), digits.end()); }

// A digit is at least 1, so an unfinished line must stay below the total. For a total of 10 over
// three cells, 4, 5 may go on but 4, 6 is dropped.
bool Reaches(int total, const Digits& digits, int length) {
  return std::ssize(digits) == length ? Total(digits) == total : Total(digits) < total;
}

bool SumsToFirst(const Digits& digits, int length) {
  // The first digit is part of the sum, hence the doubling: 7, 3, 4 makes 14, twice 7.
  return Reaches(2 * digits[0], digits, length);
}

bool Mirrors(const Digits& digits, int length) {
  // The index of the cell opposite the newest one. In a line of five, the fourth digit gives 5 - 4
  // = 1 and must equal digits[1]; the first two have no partner yet.
  const auto mirror = length - std::ssize(digits);
  return mirror >= std::ssize(digits) || digits[mirror] == digits.back();
}

bool FormsRun(const Digits& digits, int length) {
  // Different digits that span less than the length can still fill a run. For three cells, 4, 6
  // leaves room for 5, while 4, 7 spans 3 and fails.
  return AllDiffer(digits) && Spread(digits) < length;
}

class LineDrawer {
 public:
  LineDrawer(PE_PuzzleGrid& grid, Random& random) : grid_(grid), random_(random) {}

  void Draw(const LineRule& rule) {
    constexpr int kLines = 7;
    constexpr int kTries = 200;
    CellSet taken;
    // The limit on tries ends the search where few lines fit, so a grid may get fewer than seven,
    // or none.
    for (int tries = 0, drawn = 0; tries < kTries && drawn < kLines; ++tries) {
      path_.clear();
      digits_.clear();
      const int length = random_.Range(rule.shortest, rule.longest + 1);
      if (!Extend(rule, length, kAllPositions[random_.Range(0, kCellCount)], ~taken)) continue;
      grid_.AddLine(Line(path_, rule.family), rule.family);
      if (!rule.mayCross) taken |= CellSet::From(path_);
      ++drawn;
    }
  }

 private:
  // Depth-first search for the rest of the line. `free` is a copy, so a cell used up in a failed
  // branch is open again to its siblings.
  bool Extend(const LineRule& rule, int length, GridPosition next, CellSet free) {
    if (!free.Contains(next)) return false;
    free.Remove(next);
    path_.push_back(next);
    digits_.push_back(grid_.cells[next]);
    if (rule.allows(digits_, length)) {
      if (std::ssize(path_) == length) return true;
      Path steps = next.GetNeighborsIncludingDiagonals(false);
      random_.Shuffle(steps);
      for (GridPosition step : steps) {
        if (Extend(rule, length, step, free)) return true;
      }
    }
    // A failed call leaves path_ and digits_ as it found them, and in step with each other. A
    // successful one keeps its cell for Draw to read.
    path_.pop_back();
    digits_.pop_back();
    return false;
  }

  PE_PuzzleGrid& grid_;
  Random& random_;
  Path path_;
  Digits digits_;
};

void AddLines(PE_PuzzleGrid& grid, Random& random) {
  LineDrawer drawer(grid, random);
  const auto has = [&](const char* word) { return ContainsText(grid.style, word); };
  // "slow_thermo" contains "thermo", so slow styles get here too and only the rule differs.
  if (has("thermo")) drawer.Draw({kThermoFamily, 2, 6, has("slow_thermo") ? NeverFalls : Rises});
  if (has("arrow")) drawer.Draw({kArrowFamily, 2, 5, SumsToFirst});
  if (has("palindrome")) drawer.Draw({"palindrome", 3, 5, Mirrors});
  // Renban lines that cross count as one run.
  if (has("renban")) drawer.Draw({"renban", 2, 5, FormsRun, false});
  if (has("equal_sum_lines")) {
    // The total is drawn once, from 9 to 20, and shared by all these lines of the grid.
    drawer.Draw({"equal_sum_lines", 2, 5, std::bind_front(Reaches, random.Range(9, 21))});
  }
}

// `free` must not be empty. The first cell is always accepted, so each call takes at least one
// cell and the loop in AddCages ends. A cage stays below its drawn size when the frontier runs
// out.
Cage GrowCage(const PE_PuzzleGrid& grid, CellSet& free, Random& random) {
  constexpr int kLargestCage = 5;
  const int size = random.Range(2, kLargestCage + 1);
  Cage cage;
  DigitSet digits;
  Path frontier = {kAllPositions[free.First()]};
  while (!frontier.empty() && cage.GetNumCells() < size) {
    const GridPosition next = random.Pick(frontier);
    RemoveFirst(frontier, next);
    // A cell can be in the frontier twice; the second time it is no longer free. Skipping digits
    // already held keeps a cage free of repeats.
    if (!free.Contains(next) || digits.Contains(grid.cells[next])) continue;
    cage.AddPosition(next);
    digits.Add(grid.cells[next]);
    free.Remove(next);
    for (GridPosition neighbor : next.GetNeighbors(false)) frontier.push_back(neighbor);
  }
  return cage;
}

// Cages tile the board, but for a few that are left out; a few more hide their totals.
void AddCages(PE_PuzzleGrid& grid, Random& random) {
  constexpr int kRarely = 15;
  for (CellSet free = CellSet::All(); free;) {
    Cage cage = GrowCage(grid, free, random);
    cage.hideSum = OneIn(kRarely, random);
    // The cells of a dropped cage have already left `free`, so they remain a gap.
    if (!OneIn(kRarely, random)) grid.cages.push_back(cage);
  }
}

// Marks about two in three of the pairs that a mark would fit.
void AddEdgeMarks(PE_PuzzleGrid& grid, Random& random) {
  const bool dots = ContainsText(grid.style, "partial_kropki");
  const bool sums = ContainsText(grid.style, "partial_xv");
  if (!dots && !sums) return;
  for (GridPosition first : kAllPositions) {
    // Looking only right and down meets each pair once.
    for (GridPosition second : {first.Translate(0, 1), first.Translate(1, 0)}) {
      if (!second.IsOnStandardGrid() || OneIn(3, random)) continue;
      const int a = grid.cells[first];
      const int b = grid.cells[second];
      std::vector<EdgeType> fitting;
      // Several marks can fit one pair: 1 and 2 suit both dots, and 2 and 3 suit a white dot and a
      // V. One is picked.
      if (dots && std::abs(a - b) == 1) fitting.push_back(EdgeType::KropkiWhiteDot);
      if (dots && (a == 2 * b || b == 2 * a)) fitting.push_back(EdgeType::KropkiBlackDot);
      if (sums && a + b == 5) fitting.push_back(EdgeType::VEdge);
      if (sums && a + b == 10) fitting.push_back(EdgeType::XEdge);
      if (!fitting.empty()) grid.AddEdgeType(first, second, random.Pick(fitting));
    }
  }
}

void AddParityMarks(PE_PuzzleGrid& grid, Random& random) {
  for (GridPosition position : kAllPositions) {
    if (!OneIn(3, random)) continue;
    (grid.cells[position] % 2 == 0 ? grid.evenCells : grid.oddCells).push_back(position);
  }
}

}  // namespace

void AddRandomConstraints(PE_PuzzleGrid& grid, Random& random) {
  AddLines(grid, random);
  if (ContainsText(grid.style, "killer")) AddCages(grid, random);
  AddEdgeMarks(grid, random);
  if (ContainsText(grid.style, "even_odd")) AddParityMarks(grid, random);
}

}  // namespace lanternfold::kit
