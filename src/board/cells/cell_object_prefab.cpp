/*
 * Assembles the object tree of one cell and records its parts in the views that the other
 * CellObject methods paint through. The root carries the cell, its collider, its plate and the
 * fog, while selection, stamp, outline and texts are children. Selection and fog start clear, so
 * they hide nothing until they are given a colour.
 */
#include "board/board_art.h"
#include "board/board_geometry.h"
#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/cell_stamp.h"
#include "engine/input/box_collider.h"

namespace lanternfold {
namespace {

constexpr float kDigitSize = 0.62f;
constexpr float kCornerNoteSize = 0.2f;
constexpr float kCenterNoteSize = 0.24f;
constexpr float kStampSide = 0.8f;

// Notes of either size stay inside a cage's outline.
constexpr Vec2 kNotesBox{0.89f, 0.9f};

Text& AddText(SceneObject& root, std::string name, const TextStyle& style) {
  // Black only holds until UpdateInks picks an ink that is readable on the cell's grounds.
  return root.AddChild(std::move(name)).Add<Text>("", style, kBlack, BoardOrder::kDigit);
}

Text& AddNotes(SceneObject& root, std::string name, float size) {
  TextStyle style = FittingText(size, FontWeight::Medium);
  style.margins = Insets::Sides(0.08f, 0);
  style.lineSpacing = 0.2f;
  Text& notes = AddText(root, std::move(name), style);
  notes.Object().SetSize(kNotesBox);
  return notes;
}

}  // namespace

void CellObjectPrefab(SceneObject& root) {
  root.SetName("Cell");
  // The component comes first because everything below is stored through this reference into it.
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
  // The outline's class is private to another source file, so it is fetched by its base type,
  // after CellOutlinePrefab has added it.
  views.outlineSR = outline.Get<Drawable>();

  views.valueText = &AddText(root, "Value", {.size = kDigitSize, .wraps = false});
  views.notesText = &AddNotes(root, "Notes", kCornerNoteSize);
  views.secondaryNotesText = &AddNotes(root, "SecondaryNotes", kCenterNoteSize);
}

}  // namespace lanternfold
