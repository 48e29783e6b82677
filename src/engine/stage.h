#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/input/input_router.h"
#include "engine/platform.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_tree.h"

namespace lanternfold {

// How soon the host should run the next frame when no input arrives.
struct FramePace {
  int vSyncCount = 1;  // 1 follows the display; 0 ticks at the target rate.
  int targetFrameRate = 30;
};

// One run of the app: the scene tree and its frame loop. A host (the window, or a test) feeds it
// time and input and paints its picture. Only one stage exists at a time. Components do not need
// this header: scene.h, input.h, camera.h and platform.h are their view of the stage.
class Stage {
 public:
  static Stage& Current();

  Stage(Platform& platform, Resolution screenSize);
  ~Stage();

  void AddScene(std::string name, Template build);
  bool HasScene(const std::string& name) const { return scenes_.contains(name); }
  void RequestScene(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  // Opens the scene at once. Not for use inside a frame.
  void OpenScene(const std::string& name);

  // Input, starts, updates, routines, late updates, layout, the picture, destruction, end-of-frame
  // routines, and last a requested scene load or quit. `now` is in seconds since the start.
  void RunFrame(double now);
  // True when the next frame has work waiting and should not wait for the pace.
  bool IsBusy() const { return input_.HasQueuedEvents() || sceneIsNew_ || closeRequested_; }

  void Resize(Resolution screenSize);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void RequestQuit() { quitRequested_ = true; }
  // The user asks to close the window. At the end of the next frame the app quits, unless a
  // QuitGuard holds it.
  void RequestClose() { closeRequested_ = true; }
  // Lets every component save. Not for use inside a frame; later calls do nothing.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

  double Now() const { return now_; }
  float DeltaTime() const { return deltaTime_; }
  long FrameCount() const { return frameCount_; }
  Resolution ScreenSize() const { return screenSize_; }
  FramePace& Pace() { return pace_; }
  void NoteMotion() { lastMotionFrame_ = frameCount_; }
  bool FollowsDisplay() const { return pace_.vSyncCount > 0 || lastMotionFrame_ == frameCount_; }

  // The messages of the latest exceptions that ended a hook.
  std::vector<std::string>& HookFailures() { return hookFailures_; }

  Platform& GetPlatform() { return platform_; }
  SceneTree& Tree() { return tree_; }
  RoutineScheduler& Routines() { return routines_; }
  InputRouter& Inputs() { return input_; }
  DrawList& Picture() { return picture_; }

 private:
  void Compose();
  void CollectGarbage();
  bool IsQuitHeld();

  Platform& platform_;
  Resolution screenSize_;
  SceneTree tree_;
  RoutineScheduler routines_;
  DrawList picture_;
  InputRouter input_{tree_, picture_};
  std::map<std::string, Template> scenes_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
  std::vector<std::string> hookFailures_;
  FramePace pace_;
  double now_ = 0;
  float deltaTime_ = 0;
  long frameCount_ = 0;
  long lastMotionFrame_ = 0;
  bool sceneIsNew_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool closeRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace lanternfold
