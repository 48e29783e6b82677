#pragma once

#include <string>
#include <vector>

#include "menus/settings/theme_thumbnail.h"

namespace lanternfold {

// The theme screen: a thumbnail for every theme and, in some editions, a sample puzzle.
class ThemeThumbnailContainer : public Component {
 public:
  void Initialize();
  void OnThemeSelected(ThemeThumbnail& thumb);
  void LoadPreview(const std::string& level);

  void Start() override { Initialize(); }

  SceneObject* content = nullptr;
  SceneObject* puzzlePreviewContainer = nullptr;  // Inactive until it holds a puzzle.

 private:
  std::vector<ThemeThumbnail*> thumbnails_;
};

}  // namespace lanternfold
