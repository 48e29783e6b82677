/*
 * Draws the cells and the outside clues of a miniature as plain sprites and text. Both builders
 * walk the puzzle's own maps and share AddLabel, which looks up the text by position; given digits
 * take the theme's colour, while outside clues take the ink that the caller passes.
 */
#include "menus/miniature/miniature_cells.h"

#include "board/board_geometry.h"
#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/rule_color.h"
#include "board/marks/puzzle_clue_object.h"
#include "menus/scene_parts.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kDigitSize = 0.66f;
constexpr float kClueSize = 0.54f;
constexpr float kLittleKillerClueSize = 0.46f;

Color CellColor(const BoardSite& site, const Cell& cell) {
  // The first source that applies wins: a clone index above 0, then a colour named by a rule, then
  // the cell's own cellInfo.
  if (const int clone = site.puzzle.GetCloneIndexAtPosition(cell.position); clone > 0) {
    return CellObject::GetColorFromCloneIndex(clone);
  }
  const std::string_view byRule = RuleColorName(site.puzzle, cell);
  return CellObject::GetColorFromString(byRule.empty() ? cell.cellInfo : byRule, &site.puzzle);
}

// The value "x" holds a place without giving anything away.
void AddLabel(const BoardSite& site, GridPosition position, float size, Color ink) {
  const std::string value = site.puzzle.GetStringAtPosition(position);
  // Only the label is left out: a cell still gets its square and outline, and a little killer clue
  // its arrow.
  if (value.empty() || value == "x") return;
  Text& label = AddTextPart(site.root, "Label", value, OneLine(size, FontWeight::SemiBold),
                            Rect::Around(CellCentre(position), {1, 1}));
  label.SetColor(ink);
  label.SetSortingOrder(BoardOrder::kDigit);
}

}  // namespace

void BuildMiniatureCells(const BoardSite& site) {
  const Theme& theme = CurrentTheme();
  for (const auto& [position, cell] : site.puzzle.cells) {
    SceneObject& square = site.root.AddChild("Cell").SetPosition(ToVec3(CellCentre(position)));
    // Opaque, or the card's plate would show through a translucent colour.
    const Color ground = ReadableGround(CellColor(site, cell), theme).Over(theme.cellBackground);
    square.Add<SpriteRenderer>(Sprite::Plate(), ground, BoardOrder::kCell);
    Instantiate(CellOutlinePrefab, square);
    AddLabel(site, position, kDigitSize, theme.givenText);
  }
}

void BuildMiniatureClues(const BoardSite& site, Color ink) {
  const int gridSize = site.puzzle.GetGridSize();
  for (const auto& [position, clue] : site.puzzle.clues) {
    // Clues on the board itself are not drawn here; only those in the margin go on.
    if (IsOnBoard(position, gridSize)) continue;
    const bool isLittleKiller = clue.clueType == "little_killer";
    AddLabel(site, position, isLittleKiller ? kLittleKillerClueSize : kClueSize, ink);
    if (!isLittleKiller) continue;
    SceneObject& arrow = site.Place(LittleKillerArrowPrefab, CellCentre(position));
    // The scale depends on the clue's own clueInfo, so it is set for each arrow. The prefab must
    // hold a Drawable, as the result is used without a test.
    arrow.SetScale(LittleKillerArrowScale(clue.clueInfo)).GetInChildren<Drawable>()->SetColor(ink);
  }
}

}  // namespace lanternfold
