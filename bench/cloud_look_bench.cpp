// The frames in which the game looks at a shared cloud folder that holds 50,000 small files of
// other programs, a sparse 3 GiB file, and the game's own keys.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "allocation_count.h"
#include "progress/cloud/folder_cloud_store.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "testing/headless_app.h"

namespace lanternfold {
namespace {

constexpr int kStrangerFiles = 50'000;

void FillCloudFolder(const std::string& folder) {
  CreateFolders(folder);
  const std::string note(120, 'n');
  for (int i = 0; i < kStrangerFiles; ++i) {
    WriteFileAtomically(folder + "/note_" + std::to_string(i) + ".txt", note, Durability::Cached);
  }
  WriteFileAtomically(folder + "/junk.txt", "junk");
  std::filesystem::resize_file(folder + "/junk.txt", std::uintmax_t{3} << 30);
  WriteFileAtomically(folder + "/completed_levels_thermo.txt", "thermo_01:100,thermo_02:200");
  WriteFileAtomically(folder + "/recently_played_level_save.txt",
                      "levelName:thermo_03\ntimestamp:100\ntime:12\ncell,pos:1:1,value:5");
}

// From the start to the first merge with the folder, which looks at every key.
void FirstSynchronization(benchmark::State& state) {
  HeadlessApp app;
  FillCloudFolder(app.platform.dataFolder + "/cloud");
  for (auto _ : state) {
    app.Boot();
    app.Frames(2);
    state.PauseTiming();
    app.Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstSynchronization)->Unit(benchmark::kMillisecond);

// One frame that holds a look and nothing else, as every two seconds while the game runs.
void FrameWithALook(benchmark::State& state) {
  HeadlessApp app;
  FillCloudFolder(app.platform.dataFolder + "/cloud");
  app.Boot();
  app.Frames(2);
  for (auto _ : state) app.Skip(FolderCloudStore::kSecondsBetweenLooks);
  state.counters["completed"] =
      static_cast<double>(LevelManager::instance->CompletedLevels().size());
}
BENCHMARK(FrameWithALook)->Unit(benchmark::kMillisecond);

struct NoEvents : CloudStore::Listener {
  void OnSynchronizeComplete(bool) override {}
  void OnSavedDataChange(const std::string&, const std::vector<std::string>&) override {}
  void OnUserChange(const std::string&) override {}
};

// The look alone, over the keys of the shipped packs, when nothing has changed since the last.
void LookWithNothingNew(benchmark::State& state) {
  HeadlessApp app;
  const std::string folder = app.platform.dataFolder + "/cloud";
  FillCloudFolder(folder);
  app.Boot();
  std::vector<std::string> keys{"recently_played_level_save"};
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs())
    keys.push_back("completed_levels_" + group);
  FolderCloudStore store(folder);
  store.WatchKeys(keys);
  NoEvents listener;
  double now = 0;
  store.DeliverEvents(now, listener);
  const long allocatedBefore = AllocationCount();
  for (auto _ : state) store.DeliverEvents(now += FolderCloudStore::kSecondsBetweenLooks, listener);
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - allocatedBefore), benchmark::Counter::kAvgIterations);
  state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(LookWithNothingNew)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanternfold
