/*
 * Shows a level select as an entry with a mark, whose colours are worked out afresh from its
 * highlighted and toggled states whenever Set changes a flag.
 */
#include "menus/settings/progress_level_select_toggle.h"

#include "menus/navigation/entry_colors.h"
#include "progress/level_select.h"
#include "services/frame_manager.h"

namespace lanternfold {
namespace {

constexpr float kToggledBandAlpha = 0.4f;
constexpr float kUntoggledMarkAlpha = 0.2f;

}  // namespace

void ProgressLevelSelectToggle::Initialize(const LevelSelect& ls) {
  // Keeps only the address, so the level select has to outlive its use here.
  levelSelect_ = &ls;
  levelSelectText->SetText(ls.title);
}

void ProgressLevelSelectToggle::UpdateColors() {
  auto [ink, plate] = EntryColors::For(isHighlighted_);
  // A highlighted entry keeps its plate's own alpha, toggled or not.
  if (isToggled_ && !isHighlighted_) plate.a = kToggledBandAlpha;
  levelSelectText->SetColor(ink);
  checkmarkText->SetText("X");
  checkmarkText->SetColor(isToggled_ ? ink : ink.WithAlpha(kUntoggledMarkAlpha));
  checkmarkBackground->SetColor(plate);
  textBackground->SetColor(plate);
  FrameManager::RequestFullFramerate(0);
}

void ProgressLevelSelectToggle::Set(bool& flag, bool value) {
  flag = value;
  UpdateColors();
}

}  // namespace lanternfold
