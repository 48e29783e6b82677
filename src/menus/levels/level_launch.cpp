/*
 * Starts a level by filling the shared LevelLaunch::current and fading to the puzzle scene.
 * PlayLevel sets where to start from, then LoadLevel looks the level up in the pack and fills in
 * the rest.
 */
#include "menus/levels/level_launch.h"

#include "engine/scene/scene.h"
#include "menus/levels/grid/level_preview_container.h"
#include "play/level_launch.h"
#include "progress/level_select.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold {

void LoadLevel(const LevelSelect& pack, const std::string& level) {
  if (GameManager::IsSceneChangePending()) return;
  const LevelInfo* info = pack.FindLevel(Trim(level));
  if (!info) {
    DebugLog("pack ", pack.levelSelectID, " has no level ", level);
    return;
  }
  LevelLaunch& launch = LevelLaunch::current;
  // The new value is built in full before it is assigned, so `launch.loadLevel` and
  // `launch.filePath` still read the old contents. Fields not named here return to their defaults.
  launch = {.levelName = level,
            .levelTitle = info->title,
            .levelAuthor = info->author,
            .levelSubTitle = info->subTitle,
            .difficulty = info->difficulty,
            .goldMedalTime = info->goldTime,
            .silverMedalTime = info->silverTime,
            .loadLevel = launch.loadLevel,  // Whether and from where to start are the caller's.
            .filePath = launch.filePath,
            .showRulesOnStartup = pack.showRulesOnStartup,
            .popupMessageID = info->popupMessageID,
            .onLevelWonMessage = std::string(Trim(info->endOfLevelMessage))};

  GameManager::FadeToScene("Puzzle");
  if (auto* popup = Find<LevelPreviewContainer>()) popup->SlideAway(GameManager::kFadeSeconds);
}

void PlayLevel(const LevelSelect& pack, const LevelInfo& info, LevelStart start) {
  // LoadLevel checks this too, but only after the two writes below, which would change the launch
  // during a fade already under way.
  if (GameManager::IsSceneChangePending()) return;
  LevelLaunch::current.loadLevel = start == LevelStart::FromSave;
  LevelLaunch::current.filePath = info.filePath;
  LoadLevel(pack, info.levelName);
}

}  // namespace lanternfold
