/*
 * Fills and layers the small marks on corners, cells and edges. The templates build the shape and
 * the text and store the text in the view, and Initialize then copies the data and writes into
 * that text. Later calls to UpdateSpriteOrder move a whole mark above or below the fog through
 * SortMark.
 */
#include "board/marks/puzzle_marks.h"

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/theme/theme_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

void SortMark(const SceneObject& mark, bool onTop) {
  const int order = onTop ? BoardOrder::kMark : BoardOrder::kMarkUnderFog;
  for (auto* sprite : mark.GetAllInChildren<SpriteRenderer>()) sprite->SetSortingOrder(order);
  // One step above the sprites, so that a label is not hidden by its own shape.
  for (auto* text : mark.GetAllInChildren<Text>()) text->SetSortingOrder(order + 1);
}

// Beside fog only a part of the circle may show, so each number keeps to a quarter of its own.
std::string QuadrupleText(const std::vector<int>& numbers, bool hasFog) {
  const bool keepsToQuarters = hasFog && (numbers.size() == 3 || numbers.size() == 4);
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // A line break goes before the third number and a space before the others: 1, 2, 3, 4 becomes
    // "1 2" over "3 4".
    if (keepsToQuarters && i > 0) text += i == 2 ? '\n' : ' ';
    text += std::to_string(numbers[i]);
  }
  // Counts characters, not numbers. Four single digits without fog turn from "1234" into "12" over
  // "34", while the spaced text from above is longer than four and stays as it is.
  if (text.size() == 4) text.insert(2, "\n");
  return text;
}

template <class View>
void DressCornerMark(SceneObject& root, float diameter, float textSize) {
  root.SetName("CornerMark");
  AddRimmedShape(root, diameter, diameter, kMarkWhite);
  root.Add<View>().text = &AddMarkLabel(root, textSize, kMarkBlack);
}

}  // namespace

void PuzzleCornerDataObject::Initialize(const CornerData& shown) {
  cornerData = shown;
  text->SetText(cornerData.cornerInfo);
}

void PuzzleCornerDataObject::UpdateSpriteOrder(bool onTop) {
  SortMark(Object(), onTop);
  DebugLog("here: ", FormatBool(onTop));
}

void PCDO_Quadruple::Initialize(const CornerData& shown) {
  // Shows the raw text first, which remains if a piece below is not a number.
  PuzzleCornerDataObject::Initialize(shown);
  for (const std::string_view piece : Split(cornerData.cornerInfo, ',')) {
    const std::optional<int> number = ParseInt(piece);
    // The numbers before the bad piece stay in `quadNumbers`: "1,2,x" leaves 1 and 2 there.
    if (!number) return;
    quadNumbers.push_back(*number);
  }
  // `puzzle` is used without a check, so it must be set before Initialize.
  text->SetText(QuadrupleText(quadNumbers, puzzle->HasStyleConstraint("fog")));
}

void PuzzleCellDataObject::Initialize(const CellData& shown) {
  cellData = shown;
  text->SetText(cellData.cellDataInfo);
}

void PuzzleCellDataObject::UpdateSpriteOrder(bool onTop) { SortMark(Object(), onTop); }

// Const because only the object behind the pointer changes; `obj` must be set by then.
void PuzzleEdgeObject::UpdateSpriteOrder(bool onTop) const { SortMark(*obj, onTop); }

void PuzzleCornerDataObjectPrefab(SceneObject& root) {
  DressCornerMark<PuzzleCornerDataObject>(root, 0.44f, 0.24f);
}

void PuzzleQuadrupleCornerObjectPrefab(SceneObject& root) {
  DressCornerMark<PCDO_Quadruple>(root, 0.5f, 0.2f);
}

void PuzzleQuadrupleSingleNumCornerObjectPrefab(SceneObject& root) {
  // A smaller circle with larger text than the other quadruple template, for the same view.
  DressCornerMark<PCDO_Quadruple>(root, 0.4f, 0.28f);
}

void PuzzleCellDataObjectPrefab(SceneObject& root) {
  TextStyle style = FittingText(0.22f, FontWeight::SemiBold);
  style.horizontal = HorizontalAlign::Left;
  style.vertical = VerticalAlign::Top;
  style.readsTags = false;
  root.SetName("CellMark");
  root.SetSize({0.36f, 0.42f});
  // The same order that SortMark gives to texts on top of the fog.
  root.Add<PuzzleCellDataObject>().text =
      &root.Add<Text>("", style, CurrentTheme().givenText, BoardOrder::kMark + 1);
}

}  // namespace lanternfold
