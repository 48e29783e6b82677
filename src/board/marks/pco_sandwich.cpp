/*
 * Lists the digit sets that add up to a sandwich clue, keeps the player's choice among them, and
 * lays a highlight strip along the clue's row or column. Initialize needs Attach to have been
 * called, because the choices live in the attached play state. `possible_` holds all the sets,
 * `onTheGrid_` holds indices into it, and the considered flags run parallel to it.
 */
#include "board/marks/pco_sandwich.h"

#include <algorithm>

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "engine/scene/scene.h"
#include "services/theme/theme_manager.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

// Neither the 1 nor the 9 can lie between the two.
constexpr int kLowestFilling = 2, kHighestFilling = 8;
constexpr float kHighlightWidth = 0.08f;

// Tries digits in rising order and takes each back after its branch, so no set repeats a digit or
// turns up twice. A sum of 5 gives {2, 3} and then {5}. The empty set is not recorded, so a sum of
// 0 has no sets. The order of the digits fixes the place of each set.
void CollectSets(std::vector<int>& taken, int rest, std::vector<std::vector<int>>& sets) {
  if (rest == 0 && !taken.empty()) sets.push_back(taken);
  const int first = taken.empty() ? kLowestFilling : taken.back() + 1;
  for (int digit = first; digit <= kHighestFilling && digit <= rest; ++digit) {
    taken.push_back(digit);
    CollectSets(taken, rest - digit, sets);
    taken.pop_back();
  }
}

void LineHighlightPrefab(SceneObject& root) {
  root.SetName("LineHighlight");
  root.Add<LineHighlight>();
  root.Add<SpriteRenderer>(Sprite::Plate(), CurrentTheme().lineHighlightOverlay, BoardOrder::kLine);
}

}  // namespace

bool LineHighlight::Remove() {
  LineHighlight* const highlight = Find<LineHighlight>();
  if (highlight) highlight->Object().Destroy();
  return highlight != nullptr;
}

void PCO_Sandwich::Initialize(const PuzzleClue& shown) {
  PuzzleClueObject::Initialize(shown);
  // The object is being destroyed, so nothing more is set up for it.
  if (RemoveIfPlaceholder()) return;
  std::vector<int> taken;
  // Text that is not a number counts as 0 and yields no sets.
  CollectSets(taken, ParseInt(clue.value).value_or(0), possible_);
  // A row holds its 1, its highest digit and the rest between or beside them.
  const auto mostFilling = static_cast<std::size_t>(std::max(gridSize - 2, 0));
  for (std::size_t set = 0; set < possible_.size(); ++set) {
    // Sets ascend and are never empty, so `back()` is the largest digit. With a sum of 8, a grid
    // of 6 and a highest digit of 6, {2, 6} and {8} drop out and {3, 5} stays, at place 1.
    if (possible_[set].back() < highestDigit && possible_[set].size() <= mostFilling) {
      onTheGrid_.push_back(static_cast<int>(set));
    }
  }
  // Covers the sets that do not fit the grid too, and overwrites flags set earlier.
  Work().considered.assign(possible_.size(), true);
}

void PCO_Sandwich::ToggleConsideredCombination(int index) {
  std::vector<bool>& considered = Work().considered;
  if (index >= 0 && index < std::ssize(considered)) considered[index].flip();
}

void PCO_Sandwich::ShowLineHighlight() {
  LineHighlight::Remove();
  const Vec2 toMiddle = BoardCentre(gridSize) - CellCentre(clue.position);
  const float length = static_cast<float>(gridSize);
  // Rows count from 1 here, so row 0 or `gridSize` + 1 lies above or below the board and the clue
  // belongs to a column.
  const bool isForColumn = clue.position.row < 1 || clue.position.row > gridSize;
  lineHighlight_ = &Instantiate<Drawable>(LineHighlightPrefab, Object());
  // The strip is a child of the clue, so its middle is given relative to the clue: only the way
  // along the strip is shifted.
  lineHighlight_->Object().Fill(isForColumn
                                    ? Rect::Around({0, toMiddle.y}, {kHighlightWidth, length})
                                    : Rect::Around({toMiddle.x, 0}, {length, kHighlightWidth}));
}

void PCO_Sandwich::OnThemeChanged(const Theme& theme) {
  PuzzleClueObject::OnThemeChanged(theme);
  if (lineHighlight_) lineHighlight_->SetColor(theme.lineHighlightOverlay);
}

void PCO_Sandwich::OnSecondaryPress() {
  // Toggled first, so that the host finds the new state.
  ToggleMarkedDone();
  manager->OnSandwichClueToggled(*this);
}

void PuzzleSandwichClueObjectPrefab(SceneObject& root) { DressClue(root.Add<PCO_Sandwich>()); }

void PuzzleSandwichClueObjectOutlinedPrefab(SceneObject& root) {
  AddShape(root.AddChild("Plate"), Sprite::Plate(0.18f), 0.76f, CurrentTheme().cellBackground,
           BoardOrder::kCell);
  PuzzleSandwichClueObjectPrefab(root);
}

}  // namespace lanternfold
