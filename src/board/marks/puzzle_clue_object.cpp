/*
 * Shows clues beside the board and lets the player mark them as done. A template calls DressClue
 * to add the text and collider, Attach ties the view to its play state, and Initialize then fills
 * in the clue and paints it. The done flag lives in that play state, and Repaint reads it again
 * after each toggle or change of theme.
 */
#include "board/marks/puzzle_clue_object.h"

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kClueSize = 0.46f;
constexpr float kLittleKillerSize = 0.36f;
constexpr float kDoneAlpha = 0.25f;

}  // namespace

void PuzzleClueObject::Initialize(const PuzzleClue& shown) {
  clue = shown;
  valueText->SetText(clue.value);
  Repaint(CurrentTheme());
}

void PuzzleClueObject::ToggleMarkedDone() {
  Work().isMarkedDone = !Work().isMarkedDone;
  Repaint(CurrentTheme());
}

void PuzzleClueObject::OnThemeChanged(const Theme& theme) { Repaint(theme); }

void PuzzleClueObject::OnPointerOver() {
  // Checked while the pointer is over the clue. The call is virtual, so a derived clue can do more
  // than toggle.
  if (Input::WasPressed(MouseButton::Secondary)) OnSecondaryPress();
}

bool PuzzleClueObject::RemoveIfPlaceholder() {
  if (clue.value == "x") Object().Destroy();
  // Derived views must return from Initialize at once when this is true.
  return IsDestroyed();
}

void PuzzleClueObject::Repaint(const Theme& theme) {
  // The alpha is replaced rather than multiplied, so taking the mark back restores 1.
  valueText->SetColor(theme.clueText.WithAlpha(Work().isMarkedDone ? kDoneAlpha : 1));
}

void PCO_LittleKiller::Initialize(const PuzzleClue& shown) {
  PuzzleClueObject::Initialize(shown);
  if (RemoveIfPlaceholder()) return;
  arrowSR->Object().SetScale(LittleKillerArrowScale(clue.clueInfo));
}

void DressClue(PuzzleClueObject& view) {
  TextStyle style = FittingText(kClueSize, FontWeight::Medium);
  style.margins = Insets::Sides(0.08f, 0);
  // The clue's text is shown literally, even if it contains something that looks like a tag.
  style.readsTags = false;
  view.Object().SetName("Clue");
  view.Object().Add<BoxCollider>();
  // Initialize writes to this text without a check, so a clue has to be dressed first.
  view.valueText = &view.Object().Add<Text>("", style, kBlack, BoardOrder::kDigit);
}

void PuzzleClueObjectPrefab(SceneObject& root) { DressClue(root.Add<PuzzleClueObject>()); }

void PuzzleLittleKillerClueObjectPrefab(SceneObject& root) {
  auto& view = root.Add<PCO_LittleKiller>();
  DressClue(view);
  // Has to follow DressClue, which creates the text at the ordinary clue size.
  view.valueText->Set(&TextStyle::size, kLittleKillerSize);
  SceneObject& arrow = root.AddChild("Arrow");
  LittleKillerArrowPrefab(arrow);
  // The arrow's template must have run by now, or there would be no drawable to find.
  view.arrowSR = arrow.Get<Drawable>();
}

void LittleKillerArrowPrefab(SceneObject& root) {
  AddShape(root, BoardSprite("little_killer_arrow"), 1, CurrentTheme().clueText,
           BoardOrder::kDigit);
}

Vec2 LittleKillerArrowScale(std::string_view clueInfo) {
  // A scale of -1 mirrors an axis: "bottomRight" gives (-1, -1) and "topRight" gives (-1, 1).
  // Anything unknown stays unmirrored, like "topLeft".
  return {clueInfo == "topRight" || clueInfo == "bottomRight" ? -1.0f : 1.0f,
          clueInfo == "bottomLeft" || clueInfo == "bottomRight" ? -1.0f : 1.0f};
}

}  // namespace lanternfold
