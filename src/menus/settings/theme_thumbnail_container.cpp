/*
 * Fills the theme screen with a thumbnail per theme, marks the current one, and adds a sample
 * puzzle when the edition names a sample level. A click sets the theme, moves the mark and saves
 * the choice.
 */
#include "menus/settings/theme_thumbnail_container.h"

#include "engine/camera.h"
#include "menus/levels/grid/puzzle_preview.h"
#include "model/puzzle/game_id.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kVeryTallAspect = 0.4190909f;
constexpr float kVeryTallPreviewScale = 0.85f;

}  // namespace

void ThemeThumbnailContainer::Initialize() {
  if (Camera::Aspect() < kVeryTallAspect) puzzlePreviewContainer->SetScale(kVeryTallPreviewScale);

  for (const Theme* theme : ThemeManager::instance->allThemes) {
    auto& thumb = content->AddChild(theme->themeName).Add<ThemeThumbnail>(*theme);
    // The capture refers to the thumbnail itself, not to the loop's local name, so it stays valid
    // after the iteration for as long as the thumbnail exists.
    thumb.onClick = [this, &thumb] { OnThemeSelected(thumb); };
    thumb.SetActive(theme == &CurrentTheme());
    thumbnails_.push_back(&thumb);
  }

  const std::string_view sample = EditionOf(GameManager::instance->gameID).sampleLevel;
  if (!sample.empty()) LoadPreview(std::string(sample));
}

void ThemeThumbnailContainer::OnThemeSelected(ThemeThumbnail& thumb) {
  ThemeManager::instance->SetTheme(thumb.theme);
  for (ThemeThumbnail* each : thumbnails_) each->SetActive(each == &thumb);
  LevelManager::instance->SaveSettings();
}

void ThemeThumbnailContainer::LoadPreview(const std::string& level) {
  // The container is switched on before it is measured, and its height gives the side of the
  // square preview.
  const float side = puzzlePreviewContainer->SetActive(true).Size().y;
  puzzlePreviewContainer->AddChild()
      .SetSize({side, side})
      .Add<PuzzlePreview>(LevelInfo{.levelName = level});
}

}  // namespace lanternfold
