/*
 * Runs the app's frame loop and holds the one current stage through which the rest of the engine
 * finds its tree, clock and inputs. RunFrame moves the clock, lets components and routines act,
 * composes the picture, and frees what was destroyed. Scene loads and quits asked for meanwhile
 * are only noted and take effect at the end of the frame, when no hook is under way.
 */
#include "engine/stage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/layout/layout.h"
#include "engine/scene/hook.h"
#include "engine/scene/quit_guard.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr double kLongestDeltaTime = 0.1;
constexpr std::size_t kRememberedFailures = 16;

Stage* currentStage = nullptr;

}  // namespace

// Without a stage the clock reads 0, where Stage::Current() would throw.
double Time::Now() { return currentStage ? currentStage->Now() : 0; }
float Time::DeltaTime() { return currentStage ? currentStage->DeltaTime() : 0; }
long Time::FrameCount() { return currentStage ? currentStage->FrameCount() : 0; }

void ReportHookFailure(const std::exception& failure) {
  DebugLog("exception: ", failure.what());
  auto& failures = Stage::Current().HookFailures();
  // The oldest message makes room, so the newest is last.
  if (failures.size() == kRememberedFailures) failures.erase(failures.begin());
  failures.emplace_back(failure.what());
}

Stage& Stage::Current() {
  if (!currentStage) throw std::logic_error("No stage is running");
  return *currentStage;
}

Stage::Stage(Platform& platform, Resolution screenSize) : platform_(platform) {
  // Thrown before currentStage is touched, so the running stage stays current.
  if (currentStage) throw std::logic_error("A stage is already running");
  currentStage = this;
  Resize(screenSize);
}

Stage::~Stage() {
  // The scene goes first, so that its components still find the services.
  tree_.ClearScene();
  CollectGarbage();
  // Takes the objects kept across scenes, which ClearScene passed by, and the empty scene it
  // opened. currentStage is cleared only after this, since hooks still reach the stage through it.
  tree_.Root().DestroyChildren();
  CollectGarbage();
  RunState::ResetAll();
  currentStage = nullptr;
}

void Stage::AddScene(std::string name, Template build) {
  scenes_[std::move(name)] = std::move(build);
}

void Stage::RequestScene(const std::string& name) {
  if (HasScene(name)) {
    requestedScene_ = name;
  } else {
    DebugLog("there is no scene named ", name);
  }
}

void Stage::OpenScene(const std::string& name) {
  const Template& build = scenes_.at(name);
  tree_.ClearScene();
  // The old scene gets its OnDestroy calls and is freed before any of the new one is built.
  CollectGarbage();
  sceneName_ = name;
  sceneIsNew_ = true;
  RunHook([&] { tree_.Build(build, tree_.Scene()); });
}

void Stage::RunFrame(double now) {
  if (hasQuit_) return;
  // A frame 3 seconds after the last has a delta of 0.1, though now_ moves on by 3. If time runs
  // backwards, the delta is 0 and now_ stands still.
  deltaTime_ = static_cast<float>(std::clamp(now - now_, 0.0, kLongestDeltaTime));
  now_ = std::max(now, now_);
  ++frameCount_;
  sceneIsNew_ = false;

  input_.BeginFrame();
  tree_.StartNewComponents();
  tree_.Update(now_);
  routines_.Resume(Wait::Phase::Update);
  // Components made during updates start here and so get a LateUpdate in this frame, but their
  // first Update in the next. The call after LateUpdate starts later ones before they are laid out
  // and drawn.
  tree_.StartNewComponents();
  tree_.LateUpdate();
  tree_.StartNewComponents();
  Compose();
  CollectGarbage();
  routines_.Resume(Wait::Phase::EndOfFrame);

  // The request is spent whether or not a guard holds it. RequestQuit sets quitRequested_ directly
  // and asks no guard.
  if (std::exchange(closeRequested_, false) && !IsQuitHeld()) quitRequested_ = true;
  if (quitRequested_) {
    Quit();
  } else if (requestedScene_) {
    // Cleared before the scene is built, so a request made by the new scene's hooks is kept for
    // the next frame.
    OpenScene(*std::exchange(requestedScene_, std::nullopt));
  }
}

// The first guard that holds is the only one asked, so that one question shows at a time. A guard
// that fails holds nothing: its work is its own to keep when the app quits.
bool Stage::IsQuitHeld() {
  for (QuitGuard* guard : FindAll<QuitGuard>()) {
    bool holds = false;
    RunHook([&] { holds = guard->HoldsQuit(); });
    if (holds) return true;
  }
  return false;
}

void Stage::Compose() {
  RebuildLayout();
  // Taken even when the whole picture is rebuilt, or stale entries would reach the next frame. It
  // follows the layout, whose changes belong in this picture.
  const std::vector<Component*> restyled = tree_.TakeRestyled();
  if (tree_.TakePictureChange() || !picture_.TakeIn(restyled)) picture_.Rebuild(tree_.Root());
}

void Stage::CollectGarbage() {
  // OnDestroy runs while everything destroyed is still in memory; freeing comes last.
  tree_.NotifyDestroyed();
  routines_.Sweep();
  tree_.FreeDestroyed();
}

void Stage::Resize(Resolution screenSize) {
  // Clamped before the comparison, so going from 1 by 1 to 0 by 0 counts as no change.
  screenSize = {std::max(screenSize.width, 1), std::max(screenSize.height, 1)};
  if (screenSize == screenSize_) return;
  screenSize_ = screenSize;
  tree_.WakeForResize();
  tree_.InvalidateLayout();
  picture_.DamageEverything();
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  tree_.CallRunning(&Component::OnApplicationPause, paused);
}

void Stage::SetFocused(bool focused) {
  // The releases of keys held while the focus leaves go to another window.
  if (!focused) input_.ReleaseEverything();
  tree_.CallRunning(&Component::OnApplicationFocus, focused);
}

void Stage::Quit() {
  // Set before the hooks run, so one that calls Quit returns at once.
  if (std::exchange(hasQuit_, true)) return;
  tree_.CallRunning(&Component::OnApplicationQuit);
}

}  // namespace lanternfold
