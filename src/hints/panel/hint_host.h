#pragma once

// What the hint panel needs of the puzzle screen. It finds both in the scene by their interface.

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace lanternfold {

class PuzzleGrid;

// The game that the hints are about.
class HintHost {
 public:
  virtual const PuzzleGrid& GetPuzzle() const = 0;
  // Whether the level asks for its rules to be open at the start.
  virtual bool ShowsRulesOnStartup() const = 0;

  // One sentence naming the wrong digits, or else the steps to the next digit; none for a solved
  // board. Worked out anew only while the smart hint is stale.
  virtual const std::vector<std::string>& GetSmartHint() = 0;
  // A digit changed since the smart hint was last worked out.
  virtual bool IsSmartHintStale() const = 0;

  // The panel slides in or out over `duration` seconds. The sandwich calculator leaves; in
  // portrait the screen dims and the board moves up, in landscape the board moves aside.
  virtual void MakeRoomForHints(bool show, float duration) = 0;
  // Shows the puzzle's series picture as it stands before this puzzle is solved.
  virtual void ShowSeriesPicture() = 0;

 protected:
  ~HintHost() = default;
};

// The part of the screen that is kept for the panel, in world units.
class HintArea {
 public:
  virtual Vec2 AreaSize() const = 0;
  virtual Vec2 AreaCenter() const = 0;
  // While on, presses in the area do not reach what lies under the panel.
  virtual void EnableCollider(bool enable) = 0;

 protected:
  ~HintArea() = default;
};

}  // namespace lanternfold
