#pragma once

#include <string>

#include "engine/scene/component.h"
#include "play/controller/line_drawing.h"
#include "play/controller/play_board.h"
#include "play/controller/play_clock.h"
#include "progress/live_board.h"

namespace lanternfold {

// The save of a board on which the player has done `state` and `working`, with the clock at
// `elapsedSeconds`.
LevelSave CaptureSave(const PlayState& state, const ClueWorking& working, const PuzzleGrid& puzzle,
                      float elapsedSeconds);

// Reads the play state and the clock into a save, and replays a save onto the board.
class BoardSaver : public Component, public LiveBoard {
 public:
  BoardSaver(std::string levelId, const PlayBoard& board, LineDrawing& lines, PlayClock& clock)
      : levelId_(std::move(levelId)), board_(board), lines_(lines), clock_(clock) {}

  std::string LevelId() const override { return levelId_; }
  LevelSave CaptureSave() const override;
  void RestoreSave(const LevelSave& save) override;

 private:
  void RestoreClue(const SavedClue& saved) const;
  void RestoreLine(const SavedLine& saved);

  std::string levelId_;
  const PlayBoard& board_;
  LineDrawing& lines_;
  PlayClock& clock_;
};

}  // namespace lanternfold
