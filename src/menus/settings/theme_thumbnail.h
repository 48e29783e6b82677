#pragma once

#include "engine/widgets/button.h"
#include "services/theme/theme.h"

namespace lanternfold {

// A card in one theme's own colours, whichever theme is current. It builds itself on its object.
class ThemeThumbnail : public Button {
 public:
  explicit ThemeThumbnail(const Theme& shown) : theme(shown) {}

  // The active thumbnail's swatches spread out, and it carries a tick.
  void SetActive(bool active);
  bool IsActive() const { return isActive_; }

  void OnCreated() override;

  const Theme& theme;

 private:
  void AddSwatches();

  SceneObject* imageContainer_ = nullptr;
  SceneObject* activeMark_ = nullptr;
  bool isActive_ = false;
};

}  // namespace lanternfold
