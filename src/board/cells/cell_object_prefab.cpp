#include "board/board_art.h"
#include "board/board_geometry.h"
#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/cell_stamp.h"
#include "engine/input/box_collider.h"

namespace lanternfold {
namespace {

constexpr float kDigitSize = 0.62f;
constexpr float kCornerNoteSize = 0.22f;
constexpr float kCenterNoteSize = 0.26f;
constexpr float kStampSide = 0.8f;

Text& AddText(SceneObject& root, std::string name, const TextStyle& style) {
  return root.AddChild(std::move(name)).Add<Text>("", style, kBlack, BoardOrder::kDigit);
}

// The margins keep the notes inside a cage's outline.
TextStyle NoteStyle(float size) {
  TextStyle style = FittingText(size, FontWeight::Medium);
  style.margins = Insets::Sides(0.13f, 0.07f);
  style.lineSpacing = 0.04f;
  return style;
}

}  // namespace

void CellObjectPrefab(SceneObject& root) {
  root.SetName("Cell");
  CellObject::Views& views = root.Add<CellObject>().views;
  views.boxCollider = &root.Add<BoxCollider>();
  views.sr = &root.Add<CellPlate>();

  views.selectionHighlightSR = &root.AddChild("Selection").Add<CellPlate>();
  views.selectionHighlightSR->SetSortingOrder(BoardOrder::kSelection);
  views.selectionHighlightSR->SetColor(kClear);
  views.stampSR = &root.AddChild("Stamp").SetSize({kStampSide, kStampSide}).Add<CellStamp>();
  views.fogSR = &root.Add<SpriteRenderer>(Sprite::Plate(), kClear, BoardOrder::kFog);
  SceneObject& outline = root.AddChild("Outline");
  CellOutlinePrefab(outline);
  views.outlineSR = outline.Get<Drawable>();

  views.valueText = &AddText(root, "Value", {.size = kDigitSize, .wraps = false});
  views.notesText = &AddText(root, "Notes", NoteStyle(kCornerNoteSize));
  views.secondaryNotesText = &AddText(root, "SecondaryNotes", NoteStyle(kCenterNoteSize));
}

}  // namespace lanternfold
