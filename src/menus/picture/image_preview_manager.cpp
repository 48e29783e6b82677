/*
 * Looks up a picture series by id, makes its panel on the first request and hands this and later
 * requests to that panel. The map keeps a panel after it closes, so finding out whether one is
 * open means asking each panel, not looking at the map.
 */
#include "menus/picture/image_preview_manager.h"

#include <algorithm>

#include "engine/layout/canvas.h"
#include "engine/scene/scene.h"
#include "menus/picture/image_preview_worm.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

// Over every panel of the puzzle screen, and under the notifications and the fade.
constexpr int kPanelOrder = 800;

}  // namespace

void ImagePreview_Manager::ShowPreview(const std::string& id, int solvedPuzzlesNum,
                                       const std::string& title, const std::string& subtitle,
                                       std::function<void()> onPreviewClose) {
  const auto series = std::ranges::find(series_, id, &PictureSeries::id);
  if (series == series_.end()) {
    DebugLog("no picture series is called ", id);
    // Runs the action although nothing was shown, so a caller that waits for the close still goes
    // on.
    if (onPreviewClose) onPreviewClose();
    return;
  }
  if (!worms_.contains(id)) {
    const auto panel = [&](SceneObject& root) {
      root.Add<Canvas>(kPanelOrder);
      root.Add<ImagePreview_Worm>(*series);
    };
    // Stored at once, so the next request for this id reuses the panel.
    worms_[id] = &Instantiate<ImagePreview_Worm>(panel, Object());
  }
  worms_[id]->ShowPreview(solvedPuzzlesNum, title, subtitle, std::move(onPreviewClose));
}

bool ImagePreview_Manager::IsAnyPreviewShown() const {
  return std::ranges::any_of(worms_, [](const auto& entry) { return entry.second->IsShowing(); });
}

}  // namespace lanternfold
