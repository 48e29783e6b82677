#pragma once

#include <concepts>
#include <cstdint>

#include "engine/scene/handle.h"

namespace lanternfold {

class Component;
class Routine;
class SceneObject;
class SortedComponent;

// Which per-frame hooks a kind of component has. Most have none, and cost an idle frame nothing.
// A hook counts as the kind's own when `&T::Hook` names anything but Component's, even a hook that
// the kind keeps to itself (which cannot be named from here at all).
struct FrameHooks {
  bool update = false;
  bool lateUpdate = false;

  template <class T>
  static constexpr FrameHooks Of();
};

// A piece of behaviour on a scene object. The stage calls the hooks below; an exception in one is
// logged and ends only that call. A destroyed component gets no hook but OnDestroy.
class Component : public Destructible {
 public:
  virtual ~Component() = default;

  // Not yet available in a constructor: use OnCreated.
  SceneObject& Object() const { return *object_; }

  // A disabled component, like any on an inactive object, is not started, updated, drawn or hit.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Kept up to date by whatever changes it, since every frame asks it of every component.
  bool IsRunning() const { return running_; }

  // Removes this component alone; Object().Destroy() removes the whole object.
  void Destroy();

  // The routine runs up to its first wait at once, and ends with this component at the latest.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // A component whose Update and LateUpdate have nothing to do until something changes may rest:
  // frames pass it by without looking at it until Wake. Woken by a component that comes before it
  // in the frame, it still updates in that frame, as it would have without resting.
  void Rest();
  // Rests as Rest does, and is also woken by the next frame that takes in input, or by the next
  // change of the screen's size, before that frame's updates. The latest rest counts.
  void RestUntilInput();
  void RestUntilResize();
  // However it rests, it is also woken before the updates of the first frame whose time has
  // reached `time` (seconds of Time::Now). A component keeps one such time, the latest asked, and
  // forgets it once it is reached.
  void WakeAt(double time);
  void Wake();
  bool IsResting() const { return resting_; }

  // Grows in the order in which components are made.
  std::uint64_t Serial() const { return serial_; }

  // Runs inside instantiation, once the whole template or scene is wired.
  virtual void OnCreated() {}
  // Runs before the first update and drawing, after the creator has set its fields.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer hooks go to the components of the object with the topmost collider under the pointer.
  // Down, up and click are about the primary button.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}  // Goes to the object that was pressed, wherever the pointer is.
  virtual void OnClick() {}      // Released over the object that was pressed.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerOver() {}  // Every frame.

 private:
  friend class DrawList;
  friend class SceneObject;
  friend class SceneTree;

  // Enabled, on an object active in the tree, and not destroyed.
  void RefreshRunning();

  // Spares the draw list a dynamic cast for every component in every picture.
  virtual SortedComponent* AsSorted() { return nullptr; }

  SceneObject* object_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool resting_ = false;
  bool inFrameLists_ = false;  // A component at rest leaves them at the next frame's start.
  FrameHooks hooks_;
};

// Version 14 of clang-format takes the braces of a requires-expression for a block's.
// clang-format off
template <class T>
constexpr FrameHooks FrameHooks::Of() {
  using Inherited = void (Component::*)();
  return {
      .update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; },
      .lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }};
}
// clang-format on

}  // namespace lanternfold
