/*
 * Scrolls content behind a window by dragging, by its bar or by the wheel. offset_ is how far the
 * content has moved up from its top position, and speed_ is its change per second. Each Update
 * either follows a drag or coasts, and both go through Arrange, which clamps the offset and places
 * content and bar.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace lanternfold {
namespace {

// In canvas units and seconds.
constexpr float kDragThreshold = 6;
constexpr float kShortestBar = 24;
constexpr float kDistancePerWheelUnit = 600;
constexpr float kFriction = 9;
constexpr float kRestingSpeed = 8;

}  // namespace

float ScrollView::MaxOffset() const {
  const float excess = content->Size().y - Object().Size().y;
  return excess > 0.5f ? excess : 0;
}

void ScrollView::ScrollTo(float offset) {
  offset_ = offset;
  speed_ = 0;
  Arrange();
}

void ScrollView::Reveal(const SceneObject& item) {
  const std::optional<Affine> toWindow = Object().ToWorld().Inverse();
  if (!toWindow) return;
  const Rect window = Object().Box(), place = (*toWindow * item.ToWorld()).Map(item.Box());
  // An item reaching 30 below the window adds 30 to the offset, one reaching out above subtracts,
  // and one in full view changes nothing.
  ScrollTo(offset_ + std::max(window.min.y - place.min.y, 0.0f) -
           std::max(place.max.y - window.max.y, 0.0f));
}

void ScrollView::OnCreated() {
  Object().SetClipsToBox(true);
  EnsureCollider(Object());
}

void ScrollView::Arrange() {
  const Rect window = Object().Box();
  const float most = MaxOffset();
  const float room = most > 0 ? barRoom : 0;
  offset_ = std::clamp(offset_, 0.0f, most);
  content->SetWidth(window.Width() - room);
  content->SetPosition({-room / 2, window.max.y - content->Size().y / 2 + offset_});

  if (!bar) return;
  bar->SetActive(most > 0);
  if (most == 0) return;
  // The bar is to the window as the window is to the content: a window of 200 over content of 800
  // gives a bar of 50, unless that is below kShortestBar.
  bar->SetHeight(std::max(window.Height() * window.Height() / content->Size().y, kShortestBar));
  bar->SetPosition({window.max.x - bar->Size().x / 2, BarTravel() * (0.5f - offset_ / most)});
}

void ScrollView::Update() {
  // Most frames bring neither a press nor a turn of the wheel, and searching the parents costs
  // most.
  const bool pressed = Input::WasPressed(MouseButton::Primary);
  const SceneObject* const hovered =
      pressed || Input::WheelDelta() != 0 ? Input::HoveredObject() : nullptr;
  if (hovered && hovered->GetInParents<ScrollView>() == this && MaxOffset() > 0) {
    // Coasting from this speed covers exactly the wheel's distance.
    speed_ -= Input::WheelDelta() * kDistancePerWheelUnit * kFriction;
    if (pressed) BeginDrag(*hovered);
  }
  if (!Input::IsHeld(MouseButton::Primary)) drag_.reset();
  drag_ ? FollowDrag() : Coast();
  // Only a press or the wheel can set it moving again.
  if (!drag_ && speed_ == 0) RestUntilInput();
}

float ScrollView::PointerHeight() const {
  return Object().WorldToLocal(Input::PointerPosition()).y;
}

float ScrollView::BarTravel() const { return std::max(Object().Size().y - bar->Size().y, 1.0f); }

void ScrollView::BeginDrag(const SceneObject& pressed) {
  speed_ = 0;
  // Dragged content follows the pointer one to one. The bar moves against it and faster: with 600
  // to scroll and 150 of travel the factor is -4, so pulling the bar down by 10 scrolls by 40.
  drag_ = Drag{PointerHeight(), offset_, &pressed == bar ? -MaxOffset() / BarTravel() : 1};
}

void ScrollView::FollowDrag() {
  const float moved = PointerHeight() - drag_->pointerAtStart;
  // Once begun, a drag stays one even if the pointer returns to its start.
  drag_->hasBegun |= std::abs(moved) > kDragThreshold;
  if (!drag_->hasBegun) return;
  Input::CancelClick();

  const float before = offset_;
  // Counted from the start of the drag, not from the last frame, so the grabbed point stays under
  // the pointer after a pull beyond the end.
  offset_ = drag_->offsetAtStart + moved * drag_->offsetPerUnit;
  Arrange();
  const bool canFling = drag_->offsetPerUnit > 0 && Time::DeltaTime() > 0;
  if (canFling) speed_ = Lerp(speed_, (offset_ - before) / Time::DeltaTime(), 0.5f);
}

void ScrollView::Coast() {
  if (speed_ == 0) return;
  const float slower = speed_ * std::exp(-kFriction * Time::DeltaTime());
  // The exact distance covered under exponential slowing, so the path does not depend on the frame
  // rate.
  const float wanted = offset_ + (speed_ - slower) / kFriction;
  offset_ = wanted;
  Arrange();
  // If Arrange clamped the offset, an end was reached and the motion stops.
  speed_ = offset_ == wanted && std::abs(slower) > kRestingSpeed ? slower : 0;
  KeepFramesComing();
}

}  // namespace lanternfold
