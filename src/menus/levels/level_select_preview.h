#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "menus/levels/level_launch.h"
#include "menus/levels/level_standing.h"
#include "model/puzzle/level_info.h"
#include "progress/cloud/on_cloud_sync.h"

namespace lanternfold {

class LevelSelectContainer;
class LevelSelectViewer;
class LevelSelectPreviewBackground;

// One card of the level list: title, subtitle, author and a row of stars on a plate. A quick tap
// on an unlocked card opens its preview below it.
class LevelSelectPreview : public Component, public IOnCloudSync {
 public:
  static constexpr float kClosedHeight = 1;
  // Below everything that a miniature board draws.
  static constexpr int kPlateOrder = -2;

  LevelSelectPreview(LevelInfo info, LevelSelectViewer& viewer, LevelSelectContainer& container);

  // Puts the card together, for a pack in which the player has that many stars.
  void Initialize(int packStars);

  const LevelInfo& Info() const { return info_; }
  const LevelSelect& Pack() const;
  const LevelStanding& Standing() const { return standing_; }
  bool IsLocked() const { return standing_.isLocked; }
  bool IsDisplayed() const { return previewBackground_ != nullptr; }
  Color TextColor() const { return title_->GetColor(); }
  float GetPreviewHeight() const;

  // Opens or closes the preview and restacks the list. An opened one is the only one open, and is
  // scrolled into view.
  void DisplayPreview(bool show);
  // Closes the preview and leaves the restacking to the caller.
  void HidePreview();
  void PlayLevel(LevelStart start) const;
  void UpdateSize();

  void OnCloudSync() override;
  void OnPointerDown() override;
  void OnClick() override;

 private:
  void Paint();

  const LevelInfo info_;
  LevelSelectViewer& viewer_;
  LevelSelectContainer& container_;
  LevelStanding standing_;

  SpriteRenderer* plate_ = nullptr;
  Text *title_ = nullptr, *subtitle_ = nullptr, *author_ = nullptr;
  SceneObject* starContainer_ = nullptr;
  float starRowLength_ = 0;  // In stars.
  LevelSelectPreviewBackground* previewBackground_ = nullptr;

  Vec2 startMousePosition_;
  double startTime_ = 0;
};

}  // namespace lanternfold
