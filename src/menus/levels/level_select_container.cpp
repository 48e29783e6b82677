/*
 * Scrolls the level list by moving its object in y. Each frame Update lets one source move the
 * list: a press first, then a held key, then the speed left over from a fling, key or wheel. They
 * share `scrollSpeed_`, and every movement goes through MoveTo, which keeps the offset within the
 * list.
 */
#include "menus/levels/level_select_container.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "menus/levels/level_select_viewer.h"
#include "services/frame_manager.h"

namespace lanternfold {
namespace {

constexpr float kDragThreshold = 0.02f;
constexpr float kFollowSpeed = 60;
constexpr double kFlingWindowSeconds = 0.1;
constexpr float kFlingGain = 5;
constexpr float kTopSpeed = 50;
constexpr float kRestingSpeed = 0.01f;
constexpr float kKeyAcceleration = 45;
constexpr float kTopKeySpeed = 15;
constexpr float kMouseScrollSensitivity = 5000;
constexpr float kCoastFrameRequest = 0.1f;

// The feel is defined in beats of 1/60 s. A frame covers any number of them, whole or not.
constexpr float kBeatSeconds = 1.0f / 60;
constexpr float kSpeedKeptPerBeat = 0.94f;

// -1 towards the top, 1 towards the bottom, 0 without a key.
float KeyDirection() {
  if (Input::IsHeld(Key::Up) || Input::IsHeld(Key::PageUp)) return -1;
  return Input::IsHeld(Key::Down) || Input::IsHeld(Key::PageDown) ? 1 : 0;
}

}  // namespace

float LevelSelectContainer::MaxOffset() const {
  // A list shorter than the view gives 0, so it cannot scroll.
  return std::max(0.0f, levelSelectViewer_.GetPreviewsHeight() - LevelSelectViewer::kHeight);
}

void LevelSelectContainer::BeginPress() {
  press_ = Press{Input::PointerPosition(), Offset()};
  // Samples of an earlier press would distort the speed of this one's fling.
  mousePositions_.clear();
  scrollSpeed_ = 0;
}

bool LevelSelectContainer::IsDragging() const { return press_ && press_->hasMoved; }

void LevelSelectContainer::FocusOnPreview(int previewNum) {
  JumpTo(static_cast<float>(previewNum));
}

void LevelSelectContainer::FitOnScreen(float maxY, float minY) {
  JumpTo(std::min(minY, std::max(maxY, Offset())));
}

void LevelSelectContainer::Update() {
  const float direction = KeyDirection();
  if (press_) {
    FollowPress();
  } else if (direction != 0) {
    Accelerate(direction);
  } else {
    Coast();
  }
  // The wheel changes the speed, and Coast does the moving from the next frame on. A delta of 0.1
  // takes off 0.1 * 5000 / 60, about 8.3 units a second. It is an impulse, so it is scaled by a
  // fixed beat and not by the frame's length.
  scrollSpeed_ -= Input::WheelDelta() * kMouseScrollSensitivity * kBeatSeconds;
  scrollSpeed_ = std::clamp(scrollSpeed_, -kTopSpeed, kTopSpeed);
  if (scrollSpeed_ != 0) FrameManager::RequestFullFramerate(kCoastFrameRequest);
}

void LevelSelectContainer::FollowPress() {
  UpdateMousePositions();
  const Vec2 moved = Input::PointerPosition() - press_->startMousePosition;
  // Stays set for the rest of the press, so a pointer that returns to its start goes on dragging.
  if (moved.Length() > kDragThreshold) press_->hasMoved = true;
  if (IsDragging()) {
    // Limits how far the list catches up in one frame: 1 unit in a frame of 1/60 s.
    const float reach = kFollowSpeed * Time::DeltaTime();
    MoveTo(std::clamp(press_->startingOffset + moved.y, Offset() - reach, Offset() + reach));
  }
  if (Input::IsHeld(MouseButton::Primary)) return;
  // The press is cleared only after this, since IsDragging reads it.
  scrollSpeed_ = IsDragging() ? FlingSpeed() : 0;
  press_.reset();
}

// One sample from before the window stays, so that the window's start falls between two.
void LevelSelectContainer::UpdateMousePositions() {
  mousePositions_.push_back({Time::Now(), Input::PointerPosition().y});
  const double windowStart = Time::Now() - kFlingWindowSeconds;
  while (mousePositions_.size() > 1 && mousePositions_[1].time <= windowStart) {
    mousePositions_.pop_front();
  }
}

float LevelSelectContainer::FlingSpeed() const {
  const double windowStart = Time::Now() - kFlingWindowSeconds;
  const MousePosTuple& oldest = mousePositions_.front();
  float startY = oldest.y;
  if (oldest.time < windowStart) {
    // A second sample exists here, because the newest was taken in this very frame and cannot lie
    // before the window. With samples at 0.89 and 0.92 and the window starting at 0.90, the share
    // is 1/3.
    const MousePosTuple& next = mousePositions_[1];
    const double share = (windowStart - oldest.time) / (next.time - oldest.time);
    startY = Lerp(oldest.y, next.y, static_cast<float>(share));
  }
  const float flick = mousePositions_.back().y - startY;
  // Squares the flick but keeps its sign: 2 units give a speed of 20, -2 give -20, and 4 give 80,
  // which Update cuts to 50.
  return kFlingGain * flick * std::abs(flick);
}

void LevelSelectContainer::Accelerate(float direction) {
  // Speed against the key counts as 0, so the list turns round at once; a faster fling is cut to
  // the top key speed.
  const float before = std::clamp(scrollSpeed_ * direction, 0.0f, kTopKeySpeed);
  const float after = std::min(before + kKeyAcceleration * Time::DeltaTime(), kTopKeySpeed);
  scrollSpeed_ = after * direction;
  // The mean of both speeds gives the way under steady acceleration: from rest, 0.1 s reaches 4.5
  // and covers 0.225 units.
  MoveTo(Offset() + (before + after) / 2 * direction * Time::DeltaTime());
}

// The speed shrinks geometrically, so the way covered is the sum of a geometric series.
void LevelSelectContainer::Coast() {
  if (std::abs(scrollSpeed_) <= kRestingSpeed) {
    scrollSpeed_ = 0;
    if (Offset() != 0) MoveTo(Offset());  // A closing card may have shortened the list.
    return;
  }
  const float kept = std::pow(kSpeedKeptPerBeat, Time::DeltaTime() / kBeatSeconds);
  // A frame of two beats covers 1 + 0.94 = 1.94 times one beat's way, just as two frames of one
  // beat do.
  const float way = scrollSpeed_ * kBeatSeconds * (1 - kept) / (1 - kSpeedKeptPerBeat);
  scrollSpeed_ *= kept;
  MoveTo(Offset() + way);
}

void LevelSelectContainer::MoveTo(float offset) {
  const float allowed = std::clamp(offset, 0.0f, MaxOffset());
  // Running into either end stops the motion. Callers therefore set the speed before they call, or
  // the stop would be overwritten.
  if (allowed != offset) scrollSpeed_ = 0;
  if (allowed == Offset()) return;
  Object().SetPosition({0, allowed, 0});
  FrameManager::RequestFullFramerate(0);
}

void LevelSelectContainer::JumpTo(float offset) {
  press_.reset();
  scrollSpeed_ = 0;
  MoveTo(offset);
}

}  // namespace lanternfold
