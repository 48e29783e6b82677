// How long a busy board takes to build, to paint in full, and to sit through an idle frame.

#include <benchmark/benchmark.h>

#include "board/background.h"
#include "board/gallery.h"
#include "board/plain_host.h"
#include "engine/stage.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

// Every open cell gets corner and centre notes.
PlainHost& BuildBusyBoard(const std::shared_ptr<PuzzleGrid>& puzzle) {
  auto& host = Instantiate<PlainHost>([](SceneObject& root) { root.Add<PlainHost>(); });
  host.Build(puzzle);
  for (CellObject* cell : host.board.cells) {
    const GridPosition position = cell->GetPosition();
    cell->SetNotesNotation(CellObject::NotesNotation::NotesCorner);
    for (const int digit : {1, 2, 4, 6, 7, 9}) cell->AddNote(digit);
    cell->SetNotesNotation(CellObject::NotesNotation::NotesCenter);
    for (const int digit : {position.row, position.column, 5}) cell->AddNote(digit);
  }
  return host;
}

struct BusyApp : HeadlessApp {
  BusyApp() {
    Boot(GameID::Lanternfold, kFullHd);
    Open(BackgroundPrefab);
    host = &BuildBusyBoard(puzzle);
    Frames();
    Paint();
  }

  std::shared_ptr<PuzzleGrid> puzzle = BoardOf(kBusyBoard);
  PlainHost* host = nullptr;
};

// With the notes, and the first frame, in which all texts are laid out.
void BuildBoardAndFirstFrame(benchmark::State& state) {
  BusyApp app;
  for (auto _ : state) {
    state.PauseTiming();
    app.host->Object().Destroy();
    app.Frames();
    state.ResumeTiming();
    app.host = &BuildBusyBoard(app.puzzle);
    app.Frames();
  }
}

void FullRepaint(benchmark::State& state) {
  BusyApp app;
  for (auto _ : state) {
    app.GetStage().Picture().DamageEverything();
    app.Paint();
  }
}

// With the rare repaints of the background's glows.
void IdleFrame(benchmark::State& state) {
  BusyApp app;
  for (auto _ : state) {
    app.Skip(1.0 / 30);
    app.Paint();
  }
}

BENCHMARK(BuildBoardAndFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lanternfold
