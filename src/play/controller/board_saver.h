#pragma once

#include <string>

#include "board/board_host.h"
#include "engine/scene/component.h"
#include "model/play/entry_rules.h"
#include "play/controller/line_drawing.h"
#include "play/controller/play_board.h"
#include "play/controller/play_clock.h"
#include "progress/formats/level_save.h"

namespace lanternfold {

// The save of a board on which the player has done `state` and `working`, with the clock at
// `elapsedSeconds`.
LevelSave CaptureSave(const PlayState& state, const ClueWorking& working, const PuzzleGrid& puzzle,
                      float elapsedSeconds);

// The play state of a board that took up the saved cells over `state`, in their order, passing
// over those it lacks. A given that shows its digit keeps it, and colours beyond the palette and
// unknown stamps are passed over. A stamp without a colour takes the chosen one.
PlayState RestoredState(PlayState state, const PuzzleGrid& puzzle,
                        const std::vector<SavedCell>& cells, const EntryRules& rules);

// Under single notation a cell keeps one list of notes. What is stored leaves out the other list,
// and a restored digit comes back without notes, which would otherwise turn it into a note.
LevelSave SaveToStore(LevelSave save, bool isSingleNotation);
LevelSave SaveToRestore(LevelSave save, bool isSingleNotation);

// Builds the board's save for the storage to write, and replays the stored save onto the board.
class BoardSaver : public Component {
 public:
  // The host learns when a restored digit changed the board.
  BoardSaver(std::string levelId, const PlayBoard& board, LineDrawing& lines, PlayClock& clock,
             BoardHost& host)
      : levelId_(std::move(levelId)), board_(board), lines_(lines), clock_(clock), host_(host) {}

  // Hands the board to the storage.
  void SaveLevel() const;
  // The fresh board takes up the level's save, or starts afresh beside it.
  void LoadLevel();
  void OpenLevelAfresh() const;

  // The clock and everything on the board, without a line that is still being dragged, named
  // after the level.
  LevelSave CaptureSave() const;
  // Replays a save onto the fresh board, passing over cells, clues, sets and points it lacks.
  void RestoreSave(const LevelSave& save);

 private:
  void RestoreClue(const SavedClue& saved) const;
  void RestoreLine(const SavedLine& saved);

  std::string levelId_;
  const PlayBoard& board_;
  LineDrawing& lines_;
  PlayClock& clock_;
  BoardHost& host_;
};

}  // namespace lanternfold
