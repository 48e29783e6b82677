#pragma once

#include <string>

#include "board/board_host.h"
#include "engine/scene/component.h"
#include "model/play/play_state.h"
#include "model/puzzle/marks.h"
#include "services/theme/theme.h"

namespace lanternfold {

class Drawable;
class Text;

// A clue beside the board. A press dims it, to mark it as used up.
class PuzzleClueObject : public Component, public ThemeListener {
 public:
  BoardHost* manager = nullptr;
  Text* valueText = nullptr;
  PuzzleClue clue;

  // The player's work on the clue is `working.clues[index]`. Before Initialize.
  void Attach(ClueWorking& working, std::size_t index) {
    working_ = &working;
    stateIndex_ = index;
  }
  virtual void Initialize(const PuzzleClue& shown);

  void ToggleMarkedDone();
  bool IsMarkedDone() const { return Work().isMarkedDone; }
  GridPosition GetPosition() const { return clue.position; }
  const std::string& GetText() const { return clue.value; }

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerDown() override { ToggleMarkedDone(); }
  void OnPointerOver() override;

 protected:
  ClueWork& Work() { return working_->clues[stateIndex_]; }
  const ClueWork& Work() const { return working_->clues[stateIndex_]; }
  virtual void OnSecondaryPress() { ToggleMarkedDone(); }
  // The value "x" holds a place without giving anything away. True when it removed the object.
  bool RemoveIfPlaceholder();

 private:
  void Repaint(const Theme& theme);

  ClueWorking* working_ = nullptr;
  std::size_t stateIndex_ = 0;
};

// The sum of a diagonal, with an arrow along it.
class PCO_LittleKiller : public PuzzleClueObject {
 public:
  Drawable* arrowSR = nullptr;

  void Initialize(const PuzzleClue& shown) override;
};

// Adds the text and the collider that every clue has.
void DressClue(PuzzleClueObject& view);

void PuzzleClueObjectPrefab(SceneObject& root);
void PuzzleLittleKillerClueObjectPrefab(SceneObject& root);

// The template of a little killer's arrow alone, and its mirroring for a clue's `clueInfo`.
void LittleKillerArrowPrefab(SceneObject& root);
Vec2 LittleKillerArrowScale(std::string_view clueInfo);

}  // namespace lanternfold
