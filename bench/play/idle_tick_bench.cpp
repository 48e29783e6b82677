// One tick of the real puzzle scene while the player does nothing, at 1280x720: the frame and the
// paint of what changed, as the window makes them 30 times a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/stage.h"
#include "play/puzzle_manager.h"
#include "progress/level_manager.h"
#include "progress/level_select.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

constexpr double kTick = 1.0 / 30;
// Long enough for the fade, the cells' colours and the frame pacing to come to rest.
constexpr double kSettleSeconds = 5;

// The first level of the first pack, as a new player meets it.
struct IdlePuzzle : HeadlessApp {
  IdlePuzzle() {
    Boot(GameID::Lanternfold, kLaptop);
    const LevelInfo& level = LevelManager::instance->GetLevelInfos("first_steps").front();
    LevelSelect::CURRENT_LEVEL_SELECT_ID = "first_steps";
    PuzzleManager::launch.levelName = level.levelName;
    PuzzleManager::launch.levelTitle = level.title;
    Open("Puzzle");
    for (double waited = 0; waited < kSettleSeconds; waited += kTick) Tick();
  }

  // True when it painted.
  bool Tick() {
    Skip(kTick);
    return Paint();
  }
};

// Every tick, the clock's repaint once a second included.
void IdleTick(benchmark::State& state) {
  IdlePuzzle game;
  long painted = 0;
  for (auto _ : state) painted += game.Tick();
  state.counters["painted"] = benchmark::Counter(static_cast<double>(painted) / state.iterations());
}

enum class Outcome { PaintedNothing, Painted };
enum class Pause { None, Tick };

// Only the ticks of one outcome: most find nothing to paint, one a second paints the clock. Back to
// back, the tick's memory stays in the caches; after a pause of one tick, as in the window, it
// mostly does not.
void TicksThat(benchmark::State& state, Outcome outcome, Pause pause) {
  IdlePuzzle game;
  for (auto _ : state) {
    for (;;) {
      if (pause == Pause::Tick) std::this_thread::sleep_for(std::chrono::duration<double>(kTick));
      const auto began = std::chrono::steady_clock::now();
      const bool painted = game.Tick();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
      if (painted == (outcome == Outcome::Painted)) {
        state.SetIterationTime(took.count());
        break;
      }
    }
  }
}

BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TicksThat, paint_nothing, Outcome::PaintedNothing, Pause::None)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Five seconds of ticks.
BENCHMARK_CAPTURE(TicksThat, paint_nothing_after_a_pause, Outcome::PaintedNothing, Pause::Tick)
    ->UseManualTime()
    ->Iterations(150)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TicksThat, paint_the_clock, Outcome::Painted, Pause::None)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanternfold
