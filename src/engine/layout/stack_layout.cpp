/*
 * Lines children up in two rounds: the first adds up fixed lengths and weights, the second hands
 * out the spare length and places each child after the last. Both work in turned coordinates, so
 * one piece of code serves both axes.
 */
#include "engine/layout/stack_layout.h"

namespace lanternfold {
namespace {

// The share of the spare room that lies before the content.
template <class Align>
float LeadingShare(Align align) {
  // Start gives 0, and so does Stretch, which only one of the two enums has.
  return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f;
}

}  // namespace

// Turning swaps x and y for a vertical stack and undoes itself, so the same function leads back to
// real sizes.
void StackLayout::Arrange() {
  // Below, x runs along the stack and y across it, both from the top-left corner.
  const auto turned = [&](Vec2 v) { return options.axis == Axis::Vertical ? Vec2{v.y, v.x} : v; };
  const std::vector<SceneObject*> children = ArrangedChildren(Object());

  // Three children with spacing 10 start at 20. Without the check, an empty stack would start at
  // minus one spacing.
  float fixedLength = children.empty() ? 0 : options.spacing * (children.size() - 1.0f);
  float totalWeight = 0;
  for (const SceneObject* child : children) {
    const Flexible* flexible = child->Get<Flexible>();
    flexible ? totalWeight += flexible->weight : fixedLength += turned(child->Size()).x;
  }
  if (options.fitsContent) {
    const Insets& pad = options.padding;
    const float padding = turned({pad.left + pad.right, pad.top + pad.bottom}).x;
    // Flexible children add nothing to this length, only their spacing.
    Object().SetSize(turned({fixedLength + padding, turned(Object().Size()).y}));
  }

  // Read after the fitting, which may have resized the box.
  const Rect area = Object().Box().Inset(options.padding);
  const Vec2 room = turned(area.Size());
  const float spare = room.x - fixedLength;
  // Spare room may be negative: at -20, centred content starts at -10 and sticks out equally at
  // both ends.
  float along = totalWeight > 0 ? 0 : spare * LeadingShare(options.along);
  for (SceneObject* child : children) {
    Vec2 size = turned(child->Size());
    if (const Flexible* flexible = child->Get<Flexible>()) {
      // With 200 to spare, weights 1 and 3 get 50 and 150.
      size.x = std::max(spare, 0.0f) * flexible->weight / totalWeight;
    }
    if (options.across == CrossAlign::Stretch) size.y = std::max(room.y, 0.0f);
    const float across = (room.y - size.y) * LeadingShare(options.across);
    const Vec2 centre = turned(Vec2{along, across} + size / 2);
    child->SetSize(turned(size));
    // World y grows upwards while the distance across or along is counted from the top, hence the
    // subtraction. The child's z is kept.
    child->SetPosition({area.min.x + centre.x, area.max.y - centre.y, child->Position().z});
    along += size.x + options.spacing;
  }
}

}  // namespace lanternfold
