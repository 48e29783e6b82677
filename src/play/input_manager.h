#pragma once

#include <optional>

#include "engine/scene/service.h"

namespace lanternfold {

class PuzzleManager;

// Turns keys into actions: Escape in every scene, and the rest while a puzzle is being played.
class InputManager : public Service<InputManager> {
 public:
  static bool IsControlPressed();
  static bool IsShiftPressed();  // Alt counts as Shift everywhere.
  static bool IsNotesKeyPressed() { return IsControlPressed() || IsShiftPressed(); }
  static bool IsMultipleSelectKeyPressed() { return IsNotesKeyPressed(); }

  // Held during an arrow move, these mark the cell moved to.
  static bool IsHighlightKeyPressed();
  static bool IsXKeyPressed();
  static bool IsOneNineKeyPressed();

  void Update() override;

 private:
  void HandleDelete(PuzzleManager& manager);

  // When Delete or Backspace went down, until that press turns out a tap or a hold.
  std::optional<double> deletePressTime_;
};

}  // namespace lanternfold
