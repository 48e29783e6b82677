// From a key press to the finished frame, in the real puzzle scene at 1920x1080.

#include <benchmark/benchmark.h>

#include "engine/stage.h"
#include "play/puzzle_manager.h"
#include "progress/level_select.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

// A shipped killer puzzle with corner and centre notes in every open cell.
struct BusyGame : HeadlessApp {
  BusyGame() {
    Boot(GameID::Lanternfold, kFullHd);
    LevelSelect::CURRENT_LEVEL_SELECT_ID = "killer";
    LevelLaunch::current.levelName = "killer_25";
    Open("Puzzle");
    Press(Key::A, {Key::LeftControl});
    for (const int digit : {1, 2, 4, 5, 7, 9}) Press(Key::Digit0 + digit, {Key::LeftShift});
    for (const int digit : {3, 5, 8}) Press(Key::Digit0 + digit, {Key::LeftControl});
  }

  void SelectAnOpenCell() {
    PuzzleManager& manager = *Find<PuzzleManager>();
    manager.ClearSelectedTiles();
    do {
      Press(Key::Right);
    } while (manager.GetCellObjectAtPos(manager.GetSelectedPositions().front())->IsGiven());
  }
};

enum class Repaint { WhatChanged, Everything };

// Each press is undone, and the colours come to rest, outside the timing.
void TimePresses(benchmark::State& state, BusyGame& game, Key key, Repaint repaint) {
  for (auto _ : state) {
    state.PauseTiming();
    game.Advance(0.25);
    game.Paint();
    if (repaint == Repaint::Everything) game.GetStage().Picture().DamageEverything();
    state.ResumeTiming();

    game.KeyDown(key);
    if (!game.Paint()) state.SkipWithError("The key changed nothing");

    state.PauseTiming();
    game.KeyUp(key);
    Find<PuzzleManager>()->OnToolSelected(Tool::UndoTool);
    state.ResumeTiming();
  }
}

// It also clears its note from the cells it sees, and lights up the cells that keep that note.
void DigitInOneCell(benchmark::State& state, Repaint repaint) {
  BusyGame game;
  game.SelectAnOpenCell();
  TimePresses(state, game, Key::Digit5, repaint);
}

void NoteInEveryCell(benchmark::State& state) {
  BusyGame game;
  TimePresses(state, game, Key::Digit6, Repaint::WhatChanged);
}

BENCHMARK_CAPTURE(DigitInOneCell, as_played, Repaint::WhatChanged)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DigitInOneCell, whole_screen, Repaint::Everything)->Unit(benchmark::kMillisecond);
BENCHMARK(NoteInEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanternfold
