/*
 * Runs the swatches that choose the highlighter's colour. A press only passes the choice to
 * PlayCommands and paints nothing itself; the new colours appear when the controls or theme
 * callback runs UpdateColor.
 */
#include "play/screen/buttons/puzzle_highlighter_color_button.h"

#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

PuzzleHighlighterColorButton& AddHighlighterColorButton(SceneObject& parent, int index,
                                                        SpriteRenderer& highlighterTip) {
  SceneObject& object = parent.AddChild("HighlighterColorButton");
  return object.Add<PuzzleHighlighterColorButton>(index, KeyFace::Build(object, Sprite::Disc()),
                                                  highlighterTip);
}

void PuzzleHighlighterColorButton::OnCreated() { play_ = Find<PlayCommands>(); }

void PuzzleHighlighterColorButton::UpdateColor() {
  const Theme& theme = CurrentTheme();
  const Color swatch = index_ == 1   ? theme.highlight1
                       : index_ == 2 ? theme.highlight2
                                     : theme.highlight3;
  const bool isChosen = play_->Tools().highlighterIndex == index_;
  face_.icon.SetColor(swatch);
  face_.plate.SetColor(KeyColors::Of(theme, isChosen).plate);
  // Only the chosen swatch writes to the shared tip; if the others did so too, the last one
  // updated would decide its colour.
  if (isChosen) highlighterTip_.SetColor(swatch);
}

void PuzzleHighlighterColorButton::OnPointerDown() {
  // In Classic mode the press also takes up the highlighter, before the index is set.
  if (SettingsManager::instance->controlMode == SettingsManager::ControlMode::Classic) {
    play_->OnToolSelected(Tool::Highlighter);
  }
  play_->SetHighlighterIndex(index_);
}

}  // namespace lanternfold
