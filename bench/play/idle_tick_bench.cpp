// One tick of the real puzzle scene while the player does nothing, at 1280x720: the frame and the
// paint of what changed, as the window makes them 30 times a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "allocation_count.h"
#include "engine/stage.h"
#include "play/level_launch.h"
#include "progress/level_manager.h"
#include "progress/level_select.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

constexpr double kTick = 1.0 / 30;
// Long enough for the fade, the cells' colours and the frame pacing to come to rest.
constexpr double kSettleSeconds = 5;

// By default the first level of the first pack, as a new player meets it.
struct IdlePuzzle : HeadlessApp {
  explicit IdlePuzzle(const std::string& pack = "first_steps", std::size_t index = 0) {
    Boot(GameID::Lanternfold, kLaptop);
    const LevelInfo& level = LevelManager::instance->GetLevelInfos(pack).at(index);
    LevelSelect::CURRENT_LEVEL_SELECT_ID = pack;
    LevelLaunch::current.levelName = level.levelName;
    LevelLaunch::current.levelTitle = level.title;
    Open("Puzzle");
    for (double waited = 0; waited < kSettleSeconds; waited += kTick) Tick();
  }

  // True when it painted.
  bool Tick() {
    Skip(kTick);
    return Paint();
  }
};

void TicksOf(benchmark::State& state, IdlePuzzle& game) {
  long painted = 0;
  const long allocatedBefore = AllocationCount();
  for (auto _ : state) painted += game.Tick();
  const auto perTick = [&](long count) {
    return benchmark::Counter(static_cast<double>(count) / state.iterations());
  };
  state.counters["painted"] = perTick(painted);
  state.counters["allocations"] = perTick(AllocationCount() - allocatedBefore);
}

// Every tick, the clock's repaint once a second included.
void IdleTick(benchmark::State& state) {
  IdlePuzzle game;
  TicksOf(state, game);
}

// The same where fog and thermometers lie under cells, whose colours and inks follow them.
void IdleTickUnderFogAndLines(benchmark::State& state) {
  IdlePuzzle game("fog", 5);
  TicksOf(state, game);
}

enum class Outcome { PaintedNothing, Painted };
enum class Pause { None, Tick };

// Only the ticks of one outcome: most find nothing to paint, one a second paints the clock. Back to
// back, the tick's memory stays in the caches; after a pause of one tick, as in the window, it
// mostly does not.
void TicksThat(benchmark::State& state, Outcome outcome, Pause pause) {
  IdlePuzzle game;
  long allocated = 0;
  for (auto _ : state) {
    for (;;) {
      if (pause == Pause::Tick) std::this_thread::sleep_for(std::chrono::duration<double>(kTick));
      const long allocatedBefore = AllocationCount();
      const auto began = std::chrono::steady_clock::now();
      const bool painted = game.Tick();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
      if (painted == (outcome == Outcome::Painted)) {
        state.SetIterationTime(took.count());
        allocated += AllocationCount() - allocatedBefore;
        break;
      }
    }
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocated) / state.iterations());
}

BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleTickUnderFogAndLines)->Unit(benchmark::kMicrosecond);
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
