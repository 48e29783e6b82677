/*
 * Free functions through which components reach the running stage and its tree, plus the numbering
 * of looked-up types.
 */
#include "engine/scene/scene.h"

#include <atomic>

#include "engine/stage.h"

namespace lanternfold {

SceneObject& SceneRoot() { return Stage::Current().Tree().Scene(); }

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
  // The child is added before the template runs, so the template fills an object that already has
  // its parent.
  SceneObject& root = parent.AddChild();
  Stage::Current().Tree().Build(build, root);
  return root;
}

void RequestScene(const std::string& name) { Stage::Current().RequestScene(name); }

bool HasScene(const std::string& name) { return Stage::Current().HasScene(name); }

const std::string& CurrentSceneName() { return Stage::Current().SceneName(); }

void KeepFramesComing() { Stage::Current().NoteMotion(); }

void QuitApplication() { Stage::Current().RequestQuit(); }

std::size_t detail::NewTypeSlot() {
  static std::atomic<std::size_t> slots = 0;
  // The atomic step gives two types different numbers even when they are first looked up on
  // different threads. Numbers start at 0 and are not handed back.
  return slots++;
}

std::span<const detail::Match> detail::Matches(std::size_t typeSlot, Cast cast) {
  return Stage::Current().Tree().Matches(typeSlot, cast);
}

}  // namespace lanternfold
