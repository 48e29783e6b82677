#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lanternfold {

class LevelSelectPreview;
class LevelSelectPreviewButton;

// What opens below a level card: the miniature of its puzzle, and beside or below it the times
// and the buttons. It lives only while the card is open. A press on it drags the list.
class LevelSelectPreviewBackground : public Component {
 public:
  explicit LevelSelectPreviewBackground(LevelSelectPreview& card) : preview_(card) {}

  // Takes its size and place for the shape of the screen.
  void Arrange();
  // Brings the times and the buttons in line with the card's standing.
  void ShowProgress();

  void OnCreated() override;
  void OnPointerDown() override;

 private:
  LevelSelectPreview& preview_;
  SceneObject *grid_ = nullptr, *gridInfo_ = nullptr, *times_ = nullptr;
  std::vector<LevelSelectPreviewButton*> buttons_;
};

}  // namespace lanternfold
