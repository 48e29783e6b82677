#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/input/input_event.h"
#include "engine/input/key_receiver.h"
#include "engine/scene/scene_object.h"

namespace lanternfold {

class DrawList;
class SceneTree;

// Which keys, or which buttons, are down, and the one that changed in this frame.
template <class Switch, std::size_t kCount>
struct SwitchStates {
  std::bitset<kCount> held;
  std::optional<Switch> pressed, released;

  bool IsHeld(Switch which) const { return held[static_cast<std::size_t>(which)]; }

  // False when the switch was in that state already.
  bool Set(Switch which, bool down) {
    if (IsHeld(which) == down) return false;
    held[static_cast<std::size_t>(which)] = down;
    (down ? pressed : released) = which;
    return true;
  }
};

// Queues the host's events, deals them out to frames and calls the pointer hooks.
class InputRouter {
 public:
  using KeyStates = SwitchStates<Key, static_cast<std::size_t>(Key::Other) + 1>;
  using ButtonStates = SwitchStates<MouseButton, 2>;

  InputRouter(SceneTree& tree, const DrawList& picture) : tree_(tree), picture_(picture) {}

  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  bool HasQueuedEvents() const { return !queue_.empty(); }
  void ReleaseEverything();

  // Takes events up to and including the first press or release.
  void BeginFrame();

  const KeyStates& Keys() const { return keys_; }
  const ButtonStates& Buttons() const { return buttons_; }
  Vec2 PointerOnScreen() const { return pointer_; }
  float WheelDelta() const { return wheelDelta_; }
  int TouchCount() const { return touchCount_; }
  SceneObject* Hovered() const { return hovered_; }
  void CancelClick() { clickCancelled_ = true; }

  KeyReceiver* Focus() const { return focus_; }
  bool HasFocus() const { return focus_ && focus_->IsRunning(); }
  void SetFocus(KeyReceiver* receiver);

 private:
  // Each tells whether the event ends this frame's share.
  bool Apply(const PointerMoved& move);
  bool Apply(const PointerLeft&);
  bool Apply(const ButtonChanged& change);
  bool Apply(const WheelTurned& turn);
  bool Apply(const TouchCountChanged& change);
  bool Apply(const KeyChanged& change);

  // What the topmost collider under the pointer depends on.
  struct HoverSearch {
    std::uint64_t pictureRevision = 0;
    Vec2 pointer;
    bool pointerInside = false;

    friend bool operator==(const HoverSearch&, const HoverSearch&) = default;
  };

  void UpdateHover();
  void Press();
  void Release();
  void Send(SceneObject* target, void (Component::*hook)());

  SceneTree& tree_;
  const DrawList& picture_;
  std::deque<InputEvent> queue_;
  KeyStates keys_;
  ButtonStates buttons_;
  Vec2 pointer_;
  bool pointerInside_ = false;
  bool clickCancelled_ = false;
  float wheelDelta_ = 0;
  int touchCount_ = 0;
  std::optional<HoverSearch> lastHoverSearch_;
  Handle<SceneObject> hovered_, pressed_;
  Handle<KeyReceiver> focus_;
};

}  // namespace lanternfold
