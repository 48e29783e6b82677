#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "menus/picture/image_preview_image.h"
#include "menus/picture/picture_series.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

// The panel of one picture series, on a canvas of its own. It slides in from below and dims the
// puzzle behind it.
class ImagePreview_Worm : public Component, public IOnResolutionChanged {
 public:
  explicit ImagePreview_Worm(PictureSeries series) : series_(std::move(series)) {}

  // `onPreviewClose` runs once, when the player closes the panel; a scene change drops it.
  void ShowPreview(int solvedPuzzlesNum, const std::string& title, const std::string& subtitle,
                   std::function<void()> onPreviewClose);
  void Close();
  bool IsShowing() const { return isShowing_; }

  void IncrementZoom() { Zoom(1); }
  void DecrementZoom() { Zoom(-1); }

  void OnCreated() override;
  void Update() override;
  void OnResolutionChanged() override { Arrange(); }

 private:
  void AddPicture();
  Button& AddButton(const std::string& label, float size, std::function<void()> action);
  void Paint();
  void Arrange();
  void Slide(bool show, float duration);
  void Zoom(int steps);

  const PictureSeries series_;
  SpriteRenderer *panel_ = nullptr, *previewArea_ = nullptr;
  Text *titleText_ = nullptr, *subtitleText_ = nullptr;
  ImagePreview_Image* image_ = nullptr;
  std::vector<ImagePreview_Puzzle*> puzzles_;
  Button *zoomOutButton_ = nullptr, *zoomInButton_ = nullptr, *closeButton_ = nullptr;

  std::function<void()> onPreviewClose_;
  Handle<SceneObject> openedIn_;
  Transition position_;
  bool isShowing_ = false;
  bool wasOverlayAlreadyShowing_ = false;
};

}  // namespace lanternfold
