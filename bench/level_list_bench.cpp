// The level list with 200 cards at 1920 x 1080, painting included.

#include <benchmark/benchmark.h>

#include "engine/stage.h"
#include "menus/levels/level_select_container.h"
#include "progress/level_manager.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

constexpr int kCards = 200;

// Half of the levels are solved, and the last quarter is locked.
void BootWithLongPack(HeadlessApp& app) {
  app.Boot(GameID::Lanternfold, kFullHd);
  LevelSelect pack{.levelSelectID = "long", .title = "A Long Evening"};
  for (int i = 0; i < kCards; ++i) {
    const std::string name = "long_" + std::to_string(i);
    pack.levels.push_back({.levelName = name,
                           .title = "Evening Glow",
                           .subTitle = "Killer · Thermo",
                           .author = "Lanternfold",
                           .difficulty = i % 10 + 1,
                           .requiredStars = i < kCards * 3 / 4 ? 0 : 999,
                           .goldTime = 100,
                           .silverTime = 200});
    if (i % 2 == 0) LevelManager::instance->UpdateCompletedLevel(name, 50 + i);
  }
  LevelManager::instance->AddPack(std::move(pack));
  LevelSelect::loadLevelSelectID = "long";
}

// From asking for the scene, over taking down the one before, to its first painted frame.
void OpenList(benchmark::State& state) {
  HeadlessApp app;
  BootWithLongPack(app);
  for (auto _ : state) {
    app.GetStage().OpenScene("LevelSelectNew");
    app.Frames();
    app.Paint();
  }
}
BENCHMARK(OpenList)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of scrolling from end to end with a key held down.
void ScrollList(benchmark::State& state) {
  HeadlessApp app;
  BootWithLongPack(app);
  app.Open("LevelSelectNew");
  app.KeyDown(Key::Down);
  auto& list = *Find<LevelSelectContainer>();
  for (auto _ : state) {
    if (list.Offset() == list.MaxOffset()) list.FocusOnPreview(0);
    app.Frames();
    if (!app.Paint()) state.SkipWithError("the list stood still");
  }
}
BENCHMARK(ScrollList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lanternfold
