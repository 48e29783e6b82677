#pragma once

// The scene as a component sees it: making objects, finding partners, leaving.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace lanternfold {

// Fills an empty object with components and children. A scene is a template too.
using Template = std::function<void(SceneObject& root)>;

// The object that holds the current scene.
SceneObject& SceneRoot();

// Builds the template on a new child of `parent`, then runs the OnCreated hooks in the order built.
SceneObject& Instantiate(const Template& build, SceneObject& parent = SceneRoot());

// The same, giving the first T in the new objects. There must be one.
template <class T>
T& Instantiate(const Template& build, SceneObject& parent = SceneRoot()) {
  return *Instantiate(build, parent).GetInChildren<T>();
}

// Replaces the scene at the end of this frame. An unknown name is logged and changes nothing.
void RequestScene(const std::string& name);
bool HasScene(const std::string& name);
const std::string& CurrentSceneName();

// Has the next frame follow at the display's rate, for a widget in motion.
void KeepFramesComing();

// Ends the app after this frame, once every component has had OnApplicationQuit.
void QuitApplication();

namespace detail {

struct Match {
  Component* component;
  void* asType;

  bool IsLive() const { return !component->IsDestroyed() && component->Object().IsActiveInTree(); }
};

// Each type that is looked up gets a small number of its own, so a lookup hashes nothing.
std::size_t NewTypeSlot();
template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NewTypeSlot();
  return slot;
}

using Cast = void* (*)(Component*);
std::span<const Match> Matches(std::size_t typeSlot, Cast cast);

template <class T>
std::span<const Match> MatchesOf() {
  return Matches(TypeSlot<T>(), [](Component* any) -> void* { return dynamic_cast<T*>(any); });
}

}  // namespace detail

// The oldest live component that is a T (a class or an interface), or null.
template <class T>
T* Find() {
  for (const detail::Match& match : detail::MatchesOf<T>()) {
    if (match.IsLive()) return static_cast<T*>(match.asType);
  }
  return nullptr;
}

// Every live T, oldest first. The pointers hold until the frame's end.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (const detail::Match& match : detail::MatchesOf<T>()) {
    if (match.IsLive()) found.push_back(static_cast<T*>(match.asType));
  }
  return found;
}

// Calls a method on every listener, oldest first: Broadcast(&IOnCloudSync::OnCloudSync).
// Listeners on inactive objects hear it too, so that they are up to date when they show again.
// One destroyed on the way is passed over, one made on the way is not called, and an exception
// ends the broadcast.
template <class Listener, class Result, class... Parameters, class... Arguments>
void Broadcast(Result (Listener::*method)(Parameters...), const Arguments&... arguments) {
  const auto matches = detail::MatchesOf<Listener>();
  for (const detail::Match& match : std::vector(matches.begin(), matches.end())) {
    if (match.component->IsDestroyed()) continue;
    (static_cast<Listener*>(match.asType)->*method)(arguments...);
  }
}

}  // namespace lanternfold
