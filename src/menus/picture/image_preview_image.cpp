/*
 * Scales and drags a picture within its parent's box. Initialize has to run first and after each
 * change of the frame's size, as the zoom steps are worked out from the scale it finds. Zooming
 * and dragging both end in MoveTo, which limits the position.
 */
#include "menus/picture/image_preview_image.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/layout/canvas.h"
#include "services/frame_manager.h"

namespace lanternfold {

void ImagePreview_Image::Initialize() {
  const Vec2 size = Object().Size();
  startingScale_ = std::min(Room().x / size.x, Room().y / size.y);
  zoomLevel_ = 1;
  Object().SetScale(startingScale_).SetPosition({});
}

void ImagePreview_Image::Zoom(int steps) {
  const int level = std::clamp(zoomLevel_ + steps, 1, MaximumZoom());
  if (level == zoomLevel_) return;
  zoomLevel_ = level;
  // From a starting scale of 1.5 there are 3 levels, so level 2 has a share of 0.5 and a scale of
  // 2.25. With one level, the return above avoids a division by zero.
  const float share = static_cast<float>(level - 1) / static_cast<float>(MaximumZoom() - 1);
  Object().SetScale(Lerp(startingScale_, kZoomedScale, share));
  // Zooming out shrinks the overhang, so the old position may need pulling back in.
  MoveTo(Object().Position().XY());
}

void ImagePreview_Image::Update() {
  if (!selected_) return;
  MoveTo(initialPosition_ +
         (Input::PointerPosition() - selectionPoint_) * kCanvasUnitsPerWorldUnit);
  FrameManager::RequestFullFramerate(0);
}

void ImagePreview_Image::OnPointerDown() {
  selectionPoint_ = Input::PointerPosition();
  initialPosition_ = Object().Position().XY();
  selected_ = true;
}

Vec2 ImagePreview_Image::Room() const {
  return Object().Parent()->Box().Grown(-kBorderSize).Size();
}

int ImagePreview_Image::MaximumZoom() const {
  if (startingScale_ >= kZoomedScale) return 1;
  return kZoomedScale > startingScale_ + 1 ? 3 : 2;
}

// The picture moves only as far as it overhangs the frame's border.
void ImagePreview_Image::MoveTo(Vec2 target) {
  const Vec2 overhang = (Object().Size() * Object().Scale() - Room()) / 2;
  const auto within = [](float value, float reach) {
    // An axis without overhang is centred.
    return reach > 0 ? std::clamp(value, -reach, reach) : 0;
  };
  Object().SetPosition({within(target.x, overhang.x), within(target.y, overhang.y), 0});
}

}  // namespace lanternfold
