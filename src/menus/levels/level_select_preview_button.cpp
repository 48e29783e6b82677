/*
 * Makes and runs the buttons of an open card. AddTo assembles one, ShowProgress gives it words and
 * idle colours from the card's standing, and a click is passed to the card or to the editor's
 * list. Each button keeps its type for life, while its label and its effect are worked out when
 * needed.
 */
#include "menus/levels/level_select_preview_button.h"

#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "menus/levels/editor_level_list.h"
#include "menus/levels/level_select_preview.h"
#include "menus/levels/list_colors.h"
#include "menus/scene_parts.h"
#include "services/frame_manager.h"

namespace lanternfold {
namespace {

constexpr float kRadius = 0.04f;
constexpr float kLabelSize = 0.062f;
constexpr float kIdleLabelAlpha = 0.8f;

// The editor's helper while it lists generated puzzles, else null.
EditorLevelList* GeneratedPuzzleList() {
  // Looked up at each call. Label and OnClick share this test, which ties the word Save to the act
  // of saving.
  auto* list = Find<EditorLevelList>();
  return list && !list->ListsSavedPuzzles() ? list : nullptr;
}

}  // namespace

LevelSelectPreviewButton& LevelSelectPreviewButton::AddTo(SceneObject& panel,
                                                          LevelSelectPreview& card,
                                                          ButtonType type) {
  SpriteRenderer& plate = AddSpritePart(panel, "Button", Sprite::Plate(kRadius));
  SceneObject& button = plate.Object();
  Text& label = button.Add<Text>("", OneLine(kLabelSize, FontWeight::SemiBold));
  button.Add<BoxCollider>();
  // The component holds the plate and the label by reference, so both are added before it.
  return button.Add<LevelSelectPreviewButton>(card, type, plate, label);
}

void LevelSelectPreviewButton::ShowProgress() {
  Object().SetActive(type_ != ButtonType::Continue || preview_.Standing().hasSave);
  // A hidden Continue gets no label, so the clock of a save is not asked for when there is none.
  if (Object().IsActive()) text_.SetText(Label());
  PaintIdle();
}

void LevelSelectPreviewButton::OnClick() {
  if (type_ != ButtonType::Cancel) {
    preview_.PlayLevel(type_ == ButtonType::Continue ? LevelStart::FromSave : LevelStart::Fresh);
  } else if (EditorLevelList* list = GeneratedPuzzleList()) {
    // Saving leaves the preview open.
    list->SaveLevel(preview_.Info());
  } else {
    // The button is part of the preview that closes here, so nothing after this call should rely
    // on it.
    preview_.DisplayPreview(false);
  }
}

void LevelSelectPreviewButton::OnPointerEnter() {
  const ListColors colors = ListColors::Current();
  plate_.SetColor(colors.plateLocked);
  text_.SetColor(colors.text);
  FrameManager::RequestFullFramerate(0);
}

void LevelSelectPreviewButton::OnPointerExit() {
  PaintIdle();
  FrameManager::RequestFullFramerate(0);
}

std::string LevelSelectPreviewButton::Label() const {
  switch (type_) {
    case ButtonType::Play:
      // With a save, Continue is on offer as well, and Play means starting over.
      return preview_.Standing().hasSave ? "New" : "Play";
    case ButtonType::Continue:
      return ContinueText(preview_.Info());
    case ButtonType::Cancel:
      break;
  }
  return GeneratedPuzzleList() ? "Save" : "Cancel";
}

void LevelSelectPreviewButton::PaintIdle() {
  const ListColors colors = ListColors::Current();
  // Idle colours are the list's reversed: its text colour fills the plate, and a plate colour
  // writes the label.
  plate_.SetColor(colors.text);
  text_.SetColor(colors.plateUnlocked.WithAlpha(kIdleLabelAlpha));
}

}  // namespace lanternfold
