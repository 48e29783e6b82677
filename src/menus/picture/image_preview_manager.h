#pragma once

#include <map>
#include <vector>

#include "engine/scene/service.h"
#include "menus/picture/picture_series.h"
#include "play/picture_preview.h"

namespace lanternfold {

class ImagePreview_Worm;

// Owns the panel of each picture series, made when first shown and kept for the rest of the run.
class ImagePreview_Manager : public Service<ImagePreview_Manager>, public PicturePreview {
 public:
  explicit ImagePreview_Manager(std::vector<PictureSeries> series) : series_(std::move(series)) {}

  // An id that names no series is logged, and the close action runs at once.
  void ShowPreview(const std::string& id, int solvedPuzzlesNum, const std::string& title,
                   const std::string& subtitle, std::function<void()> onPreviewClose) override;
  bool IsAnyPreviewShown() const override;

 private:
  const std::vector<PictureSeries> series_;
  std::map<std::string, ImagePreview_Worm*> worms_;
};

}  // namespace lanternfold
