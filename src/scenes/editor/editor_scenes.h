#pragma once

namespace lanternfold {

class SceneObject;
class Stage;

// Registers the scenes that only the editor edition opens.
void AddEditorScenes(Stage& stage);

// Its four working screens, each in a file of its own.
void BuildPuzzleEditorScene(SceneObject& scene);
void BuildPuzzleGeneratorScene(SceneObject& scene);
void BuildPuzzleAnalyzerScene(SceneObject& scene);
void BuildPuzzleHintsScene(SceneObject& scene);

}  // namespace lanternfold
