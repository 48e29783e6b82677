#pragma once

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/hook.h"
#include "engine/scene/scene.h"

namespace lanternfold {

// Owns every object and component, and sees each through its life: created, started, destroyed.
class SceneTree {
 public:
  SceneTree();

  SceneObject& Root() { return *root_; }
  SceneObject& Scene() { return *scene_; }

  void Register(Component& component, SceneObject& object, FrameHooks hooks);
  void Build(const Template& build, SceneObject& root);
  void StartNewComponents();
  // `now` is the frame's time, which wakes those whose time has come.
  void Update(double now);
  void LateUpdate() { CallFrameHook(lateUpdating_, &Component::LateUpdate); }
  void Rest(Component& component);
  void RestUntilInput(Component& component) { RestUntil(component, restingUntilInput_); }
  void RestUntilResize(Component& component) { RestUntil(component, restingUntilResize_); }
  void Wake(Component& component);
  void WakeForInput() { WakeAll(restingUntilInput_); }
  void WakeForResize() { WakeAll(restingUntilResize_); }
  void WakeAt(Component& component, double time);

  // Calls a hook on every started and running component, in the order of their making.
  template <class... Arguments>
  void CallRunning(void (Component::*hook)(Arguments...), Arguments... arguments) {
    CallEach(components_, hook, arguments...);
  }
  // Calls a hook on the started and running components of one object.
  void CallOn(SceneObject& object, void (Component::*hook)());

  void Destroy(Component& component);
  void Destroy(SceneObject& object);
  // Destroys all that is not kept across scenes, and opens an empty scene.
  void ClearScene();
  // Runs OnDestroy for all destroyed so far. FreeDestroyed must follow, with no hook running.
  void NotifyDestroyed();
  void FreeDestroyed();

  std::span<const detail::Match> Matches(std::size_t typeSlot, detail::Cast cast);

  // Whether anything changed that the layout, or only the picture, depends on.
  void InvalidatePicture() { pictureChanged_ = true; }
  void InvalidateLayout() { layoutChanged_ = pictureChanged_ = mayStartSome_ = true; }
  void InvalidateLayoutOnly() { layoutChanged_ = true; }
  // A drawable or collider that changed nothing but its own looks: the picture can take it in
  // without being made again.
  void NoteRestyled(Component& component);
  bool HasPictureChange() const { return pictureChanged_ || !restyled_.empty(); }
  // Whether the picture must be made again; if not, what it has to take in.
  bool TakePictureChange() { return std::exchange(pictureChanged_, false); }
  std::vector<Component*> TakeRestyled() { return std::exchange(restyled_, {}); }
  bool TakeLayoutChange() { return std::exchange(layoutChanged_, false); }

 private:
  // The components of one type. It catches up with newer components when it is asked.
  struct TypeIndex {
    std::vector<detail::Match> matches;
    std::uint64_t scannedUpTo = 0;
  };

  template <class... Arguments>
  static void Call(Component& component, void (Component::*hook)(Arguments...),
                   Arguments... arguments) {
    if (component.started_ && component.IsRunning()) {
      RunHook([&] { (component.*hook)(arguments...); });
    }
  }
  // By index, since a hook may add to the list.
  template <class... Arguments>
  static void CallEach(const std::vector<Component*>& list, void (Component::*hook)(Arguments...),
                       Arguments... arguments) {
    for (std::size_t i = 0; i < list.size(); ++i) Call(*list[i], hook, arguments...);
  }
  // Like CallEach, and keeps its place when a woken component joins the list.
  void CallFrameHook(std::vector<Component*>& list, void (Component::*hook)());
  void JoinFrameList(std::vector<Component*>& list, Component& component);
  void RestUntil(Component& component, std::vector<Component*>& wakers);
  void WakeAll(std::vector<Component*>& wakers);
  void WakeDue(double now);
  void CreatePending();
  static void FreeDestroyedBelow(SceneObject& object);

  std::unique_ptr<SceneObject> root_;
  SceneObject* scene_;
  std::vector<Component*> components_;  // By serial.
  std::vector<Component*> updating_, lateUpdating_;
  std::vector<Component*> uncreated_, unstarted_, destroyed_, restyled_;
  // Those that rest until the next input or the next size of the screen; the latest rest of a
  // component says which. One woken otherwise stays listed, and waking it again does nothing.
  std::vector<Component*> restingUntilInput_, restingUntilResize_;
  struct Alarm {
    double time;
    Component* component;
  };
  std::vector<Alarm> alarms_;
  double nextAlarm_ = std::numeric_limits<double>::infinity();  // The earliest of them.
  std::vector<TypeIndex> indexes_;                              // By type slot.
  // The list whose hook is being called, and the place in it.
  const std::vector<Component*>* calling_ = nullptr;
  std::size_t callingAt_ = 0;
  bool hasNewRest_ = false;
  std::uint64_t lastSerial_ = 0;
  int buildDepth_ = 0;
  bool hasGarbage_ = false;
  bool mayStartSome_ = false;  // Whatever adds or wakes a component also changes the layout.
  bool layoutChanged_ = true;
  bool pictureChanged_ = true;
};

}  // namespace lanternfold
