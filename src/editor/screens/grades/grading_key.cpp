/*
 * When T is pressed, has the analyser solve the puzzle held by the scene's PlayCommands and uses
 * the result for a log line alone. In a scene without PlayCommands the key does nothing.
 */
#include "editor/screens/grades/grading_key.h"

#include "analyser/pe_puzzle_analysis.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/play_commands.h"
#include "support/debug_log.h"

namespace lanternfold {

void GradingKey::Update() {
  if (!Input::WasPressed(Key::T)) return;
  const auto* const play = Find<PlayCommands>();
  if (!play) return;
  const PE_AnalysisData data =
      PE_PuzzleAnalysis().AnalyzePuzzle(PE_PuzzleGrid::ConvertPuzzleGrid(play->GetPuzzle()), true);
  DebugLog("difficulty: ", data.difficulty, ", quality: ", data.quality,
           ", techniques: ", data.techniquesUsed);
}

}  // namespace lanternfold
