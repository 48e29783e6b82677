/*
 * Computes positions and scales from the visible area and the tall-screen check. Each result
 * starts from stored values, never from the object's current transform, so running it again does
 * not accumulate.
 */
#include "services/fitting/content_placers.h"

#include "services/orientation.h"

namespace lanternfold {

void ContentPositioner::Reposition() {
  // Left wins over right and top over bottom; with neither set, that axis stays at 0.
  const Vec2 side{left ? -1.0f : right ? 1.0f : 0.0f, top ? 1.0f : bottom ? -1.0f : 0.0f};
  Vec3 position = ToVec3(Camera::VisibleRect().max * side, StartingPosition().z) + initialOffset;
  if (IsTallScreen()) position = position + iPhoneXAdditionalOffset;
  Object().SetPosition(position + scaledOffset * ScaledOffsetShare());
}

float ContentPositioner::ScaledOffsetShare() const {
  if (startingWidth <= 0) return 0;
  if (snapScalar) return startingWidth > Camera::VisibleWidth() ? 1 : 0;
  const float share = Camera::VisibleWidth() / startingWidth;
  // With a startingWidth of 8 and 6 visible, the share is 0.75, or 0.25 inverted. A width of 10
  // clamps these to 1 and 0.
  return std::clamp(inverseScalar ? 1 - share : share, 0.0f, 1.0f);
}

void ContentScaler::Resize() {
  if (width <= 0) return;
  Object().SetScale(
      std::min(Camera::VisibleWidth() / width, IsTallScreen() ? iPhoneXMaxScale : maxScale));
}

void iPhoneXAdjuster::Reposition() {
  if (adjustPosition) Object().SetPosition(IsTallScreen() ? xPosition : StartingPosition());
  if (adjustScale) Object().SetScale(IsTallScreen() ? xScale : StartingScale());
}

}  // namespace lanternfold
