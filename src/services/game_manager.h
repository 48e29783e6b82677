#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/service.h"
#include "model/puzzle/game_id.h"

namespace lanternfold {

// Knows the edition, and is the only place that switches scenes.
class GameManager : public Service<GameManager> {
 public:
  using GameID = lanternfold::GameID;

  static inline bool DEVELOPER_MODE = false;
  static constexpr float kFadeSeconds = 0.2f;

  explicit GameManager(GameID edition) : gameID(edition) {}

  // Switches at the end of this frame. Names that the editions do not share get this edition's
  // prefix: "LevelSelectMenu" is the scene "LNFLevelSelectMenu".
  static void LoadScene(const std::string& scene);

  // Fades the scene's overlay in over `seconds`, then loads. Does nothing, and returns false,
  // while another change is pending.
  static bool FadeToScene(const std::string& scene, float seconds = kFadeSeconds);

  // True from a request until the new scene opens. Whoever changes state on the way out, such as
  // the level to play, asks this first.
  static bool IsSceneChangePending();

  static const std::string& GetCurrentScene();
  static const std::string& GetPreviousScene() { return instance->previousScene_; }

  void OnCreated() override;

  const GameID gameID;

 private:
  Routine LoadAfterFade(std::string scene, float seconds);

  std::string previousScene_;
  // Reads empty by itself once that scene is gone.
  Handle<SceneObject> sceneBeingLeft_;
};

}  // namespace lanternfold
