#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "menus/levels/level_standing.h"
#include "services/resolution_manager.h"

namespace lanternfold {

struct LevelSelect;
class LevelSelectContainer;
class LevelSelectPreview;

// The level list: one card for each level of the open pack, stacked in a window that scrolls.
// A pack that does not exist gives an empty list.
class LevelSelectViewer : public Component, public IOnResolutionChanged {
 public:
  static constexpr float kHeight = 7;
  static constexpr float kMaxWidth = 12;
  static constexpr float kPanelBorder = 0.1f;

  // Null when no pack has the id that was asked for.
  const LevelSelect* Pack() const { return ls_; }
  // In the list's order.
  const std::vector<LevelSelectPreview*>& Previews() const { return previews_; }
  static float Width();

  int GetCurrentStars() const;
  int GetMaxStars() const;
  int GetMaxMedals() const;
  int GetCurrentGoldMedals() const { return CountMedals(Medal::Gold); }
  int GetCurrentSilverMedals() const { return CountMedals(Medal::Silver); }
  int GetCurrentBronzeMedals() const { return CountMedals(Medal::Bronze); }

  // Puts the pack's own list, and the cards, in the order of the sorting mode.
  void SortLevels();
  void PositionPreviews();
  float GetPreviewsHeight() const;

  // Scrolls as little as shows the whole card with its open preview.
  void FitPreviewOnScreen(const LevelSelectPreview& card);
  void HideAllPreviews(const LevelSelectPreview* exception);

  void OnCreated() override;
  void Start() override;
  void LateUpdate() override;
  void OnResolutionChanged() override;

 private:
  int CountMedals(Medal medal) const;
  void Resize();
  void InitializePreviews();
  int IndexOf(std::string_view levelName) const;
  void ChooseLevelAfterWin();
  void ShowLevelAtStart();
  void FollowScrolling();

  LevelSelect* ls_ = nullptr;
  std::vector<LevelSelectPreview*> previews_;
  SceneObject* viewport_ = nullptr;
  LevelSelectContainer* levelSelectContainer_ = nullptr;
  SpriteRenderer* levelSelectBackground_ = nullptr;
  SpriteRenderer* scrollMark_ = nullptr;
  float followedOffset_ = 0;
};

}  // namespace lanternfold
