#include "engine/scene/scene.h"

#include "engine/stage.h"

namespace lanternfold {

SceneObject& SceneRoot() { return Stage::Current().Tree().Scene(); }

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
  SceneObject& root = parent.AddChild();
  Stage::Current().Tree().Build(build, root);
  return root;
}

void RequestScene(const std::string& name) { Stage::Current().RequestScene(name); }

bool HasScene(const std::string& name) { return Stage::Current().HasScene(name); }

const std::string& CurrentSceneName() { return Stage::Current().SceneName(); }

void KeepFramesComing() { Stage::Current().NoteMotion(); }

void QuitApplication() { Stage::Current().RequestQuit(); }

std::span<const detail::Match> detail::Matches(std::type_index type, Cast cast) {
  return Stage::Current().Tree().Matches(type, cast);
}

}  // namespace lanternfold
