#pragma once

namespace lanternfold {

class SceneObject;

// The scene "Puzzle". It plays the level named by PuzzleManager's statics.
void BuildPuzzleScene(SceneObject& scene);

}  // namespace lanternfold
