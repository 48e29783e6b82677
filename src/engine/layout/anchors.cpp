#include "engine/layout/anchors.h"

namespace lanternfold {
namespace {

// Moves and sizes one axis. `start` and `end` are the parent's edges, in either direction.
void Tie(Anchors::Side side, float start, float end, float direction, float maxLength,
         float& centre, float& length) {
  using enum Anchors::Side;
  if (side == Stretch) length = std::clamp((end - start) * direction, 0.0f, maxLength);
  if (side == Stretch || side == Center) centre = (start + end) / 2;
  if (side == Start) centre = start + direction * length / 2;
  if (side == End) centre = end - direction * length / 2;
}

}  // namespace

void Anchors::Arrange() {
  const Rect area = Object().Parent()->Box().Inset(insets);
  Vec3 position = Object().Position();
  Vec2 size = Object().Size();
  Tie(horizontal, area.min.x, area.max.x, 1, maxSize.x, position.x, size.x);
  Tie(vertical, area.max.y, area.min.y, -1, maxSize.y, position.y, size.y);
  Object().SetPosition(position).SetSize(size);
}

}  // namespace lanternfold
