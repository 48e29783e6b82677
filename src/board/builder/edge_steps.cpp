/*
 * Places a mark between two cells wherever a rule of the puzzle holds for the pair. The tables do
 * the choosing: a walk names the styles that call for it, the steps to neighbours and its marks,
 * and each mark pairs a test on the puzzle with a function that dresses the object. BuildEdgeMarks
 * picks the walks, Walk finds the pairs, and PlaceMark collects the facts, dresses the mark and
 * drops it if it cannot be shown. A mark of a known kind of walk therefore needs just another row
 * in a table.
 */
#include <algorithm>
#include <set>

#include "board/board_art.h"
#include "board/builder/board_steps.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

// What a mark's looks may depend on.
struct EdgeFacts {
  // Sorted by size, so a mark cannot tell which digit belongs to which cell.
  int larger, smaller;  // The two solution digits; `smaller` is 0 towards a missing cell.
  bool isBetweenCells;
  bool hasFog;
};

// Dresses the mark's object. False when the mark cannot be shown.
using Dress = bool (*)(SceneObject& mark, const EdgeFacts& facts);

bool Dot(SceneObject& mark, Color color) {
  constexpr float kDiameter = 0.26f;
  AddRimmedShape(mark, kDiameter, kDiameter, color);
  return true;
}

bool Diamond(SceneObject& mark, Color color) {
  // The turned square of 0.22 measures about 0.31 from corner to corner.
  AddRimmedShape(mark.SetRotation(45), 0.22f, 0.02f, color);
  return true;
}

// Fog may leave half a letter in view, so there its plate has a colour that tells it apart.
bool Letter(SceneObject& mark, const char* letter, std::optional<Color> plate) {
  AddShape(mark, Sprite::Disc(), 0.36f, plate.value_or(CurrentTheme().cellBackground),
           BoardOrder::kMark);
  // The coloured plates are the same in every theme, so their ink is a fixed black. A plate in the
  // cell's own background takes the theme's text colour instead.
  AddMarkLabel(mark, 0.29f, plate ? kMarkBlack : CurrentTheme().givenText).SetText(letter);
  return true;
}

std::optional<Color> InFog(const EdgeFacts& facts, Color plate) {
  return facts.hasFog ? std::optional(plate) : std::nullopt;
}

bool NumberedDot(SceneObject& mark, int number, Color color, Color ink) {
  // Wider than a plain dot, 0.36 against 0.26, to make room for the number.
  constexpr float kDiameter = 0.36f;
  AddRimmedShape(mark, kDiameter, kDiameter, color);
  AddMarkLabel(mark, 0.23f, ink).SetText(std::to_string(number));
  return true;
}

struct EdgeMark {
  const char* name;
  // Called with the cell that the puzzle lists first, then its neighbour, which may lie off the
  // board.
  bool (PuzzleGrid::*holds)(GridPosition, GridPosition) const;
  // A plain function pointer, to which the lambdas below convert because they capture nothing; so
  // the tables can be constexpr.
  Dress dress;
};

using Facts = const EdgeFacts&;

constexpr EdgeMark kKropkiMarks[] = {
    {"BlackDot", &PuzzleGrid::HasKropkiBlackConnection,
     [](SceneObject& mark, Facts) { return Dot(mark, kMarkBlack); }},
    {"WhiteDot", &PuzzleGrid::HasKropkiWhiteConnection,
     [](SceneObject& mark, Facts) { return Dot(mark, kMarkWhite); }},
};

constexpr EdgeMark kLetterMarks[] = {
    {"XEdge", &PuzzleGrid::HasXEdgeConnection,
     [](SceneObject& mark, Facts facts) {
       return Letter(mark, "X", InFog(facts, Color::Bytes(163, 221, 255)));
     }},
    {"VEdge", &PuzzleGrid::HasVEdgeConnection,
     [](SceneObject& mark, Facts facts) {
       return Letter(mark, "V", InFog(facts, Color::Bytes(255, 163, 163)));
     }},
    {"QuestionEdge", &PuzzleGrid::HasQuestionDotConnection,
     [](SceneObject& mark, Facts) { return Letter(mark, "?", std::nullopt); }},
};

constexpr EdgeMark kBattenburgMarks[] = {
    {"Battenburg", &PuzzleGrid::HasBattenburgConnection,
     [](SceneObject& mark, Facts) {
       // The picture replaces the plate's sprite, while the rim added with it stays.
       AddRimmedShape(mark, 0.32f, 0.32f, kWhite).SetSprite(BoardSprite("battenburg"));
       return true;
     }},
};

constexpr EdgeMark kParityMarks[] = {
    {"BlackDiamond", &PuzzleGrid::HasParityKropkiBlackConnection,
     [](SceneObject& mark, Facts) { return Diamond(mark, kMarkBlack); }},
    {"WhiteDiamond", &PuzzleGrid::HasParityKropkiWhiteConnection,
     [](SceneObject& mark, Facts) { return Diamond(mark, kMarkWhite); }},
};

constexpr EdgeMark kRatioAndDifferenceMarks[] = {
    {"RatioDot", &PuzzleGrid::HasRatioConnection,
     [](SceneObject& mark, Facts facts) {
       // The test for 0 comes first and so prevents a division by zero. Digits 8 and 2 show 4.
       return facts.smaller > 0 &&
              NumberedDot(mark, facts.larger / facts.smaller, kMarkBlack, kMarkWhite);
     }},
    {"DifferenceDot", &PuzzleGrid::HasDifferenceConnection,
     [](SceneObject& mark, Facts facts) {
       // Without this test a 7 beside a missing cell would show 7 - 0 = 7, as if there were a
       // pair.
       return facts.isBetweenCells &&
              NumberedDot(mark, facts.larger - facts.smaller, kMarkWhite, kMarkBlack);
     }},
};

// Tinted, so that a sum is not taken for a difference.
constexpr EdgeMark kSumMarks[] = {
    {"SumDot", &PuzzleGrid::HasSumDotConnection,
     [](SceneObject& mark, Facts facts) {
       return facts.isBetweenCells &&
              NumberedDot(mark, facts.larger + facts.smaller, Color::Hex(0xCFE6FF), kMarkBlack);
     }},
};

// All four are needed, because either cell of a diagonal pair may be the one listed first.
constexpr GridPosition kDiagonalSteps[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Marks that are looked for together, under either of two styles.
struct EdgeWalk {
  // One match is enough. A walk with a single style repeats it, as "sum_dot" does.
  std::string_view style, otherStyle;
  std::span<const EdgeMark> marks;
  std::span<const GridPosition> steps = kOrthogonalSteps;
};

constexpr EdgeWalk kEdgeWalks[] = {
    {"kropki", "partial_kropki", kKropkiMarks},
    {"xv", "partial_xv", kLetterMarks},
    {"battenburg", "battenburg", kBattenburgMarks, kDiagonalSteps},
    {"parity_kropki", "partial_parity_kropki", kParityMarks},
    {"ratio", "difference", kRatioAndDifferenceMarks},
    {"sum_dot", "sum_dot", kSumMarks},
};

// Null for a mark that cannot be shown.
SceneObject* PlaceMark(const BoardSite& site, const EdgeMark& mark, const Cell& cell,
                       GridPosition neighbor) {
  const Cell* const other = site.puzzle.cells.Find(neighbor);
  // A missing neighbour counts as digit 0, which ends up in `smaller`.
  const int otherDigit = other ? other->value : 0;
  const EdgeFacts facts{std::max(cell.value, otherDigit), std::min(cell.value, otherDigit),
                        other != nullptr, site.Has("fog")};
  bool isShown = false;
  // The dressing needs an object to work on, so whether the mark can be shown is known only after
  // it is placed. The lambda runs within Place, hence `isShown` is set when Place returns.
  SceneObject& object = site.Place([&](SceneObject& root) { isShown = mark.dress(root, facts); },
                                   Midpoint(cell.position, neighbor));
  object.SetName(mark.name);
  if (!isShown) object.Destroy();
  return isShown ? &object : nullptr;
}

// Every pair is tested once, from the cell that the puzzle lists first.
void Walk(const BoardSite& site, const EdgeWalk& walk, std::vector<PuzzleEdgeObject>& placed) {
  std::set<GridPosition> visited;
  for (const auto& [position, cell] : site.puzzle.cells) {
    visited.insert(position);
    for (const GridPosition step : walk.steps) {
      const GridPosition neighbor = position.AddPosition(step);
      // With A listed before B, the pair is tested from A and skipped from B. A place without a
      // cell never enters the set, so each cell beside it tests it.
      if (visited.contains(neighbor)) continue;
      for (const EdgeMark& mark : walk.marks) {
        // The search goes on after a hit, so one pair can carry several marks of a walk.
        if (!(site.puzzle.*mark.holds)(position, neighbor)) continue;
        if (SceneObject* object = PlaceMark(site, mark, cell, neighbor)) {
          placed.push_back({position, neighbor, object});
        }
      }
    }
  }
}

}  // namespace

std::vector<PuzzleEdgeObject> BuildEdgeMarks(const BoardSite& site) {
  std::vector<PuzzleEdgeObject> placed;
  for (const EdgeWalk& walk : kEdgeWalks) {
    // Joined by "or" in one test, so that a puzzle with both styles still gets each mark once.
    if (site.Has(walk.style) || site.Has(walk.otherStyle)) Walk(site, walk, placed);
  }
  return placed;
}

}  // namespace lanternfold
