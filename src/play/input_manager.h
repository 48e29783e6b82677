#pragma once

#include <optional>

#include "engine/scene/service.h"
#include "play/controller/tool_state.h"

namespace lanternfold {

class KeyCommands;

// A part of the puzzle screen that takes the keys for a while, such as a number picker that is
// open. Meanwhile no key reaches the board or the tools, not even Escape.
class KeyTaker {
 public:
  virtual bool TakesKeys() const = 0;
  // Once a frame while it takes them.
  virtual void TakeKeys() = 0;

 protected:
  ~KeyTaker() = default;
};

// Turns keys into actions: Escape in every scene, and the rest while a puzzle is being played.
class InputManager : public Service<InputManager> {
 public:
  static bool IsControlPressed();
  static bool IsShiftPressed();  // Alt counts as Shift everywhere.
  static Modifiers HeldModifiers() { return {IsControlPressed(), IsShiftPressed()}; }
  static bool IsNotesKeyPressed() { return IsControlPressed() || IsShiftPressed(); }
  static bool IsMultipleSelectKeyPressed() { return IsNotesKeyPressed(); }

  // Held during an arrow move, these mark the cell moved to.
  static bool IsHighlightKeyPressed();
  static bool IsXKeyPressed();
  static bool IsOneNineKeyPressed();

  // The scene's key taker while it takes the keys, or null.
  static KeyTaker* CurrentKeyTaker();

  void Update() override;

 private:
  void HandleDelete(KeyCommands& play);

  // When Delete or Backspace went down, until that press turns out a tap or a hold.
  std::optional<double> deletePressTime_;
};

}  // namespace lanternfold
