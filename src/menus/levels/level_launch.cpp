#include "menus/levels/level_launch.h"

#include "engine/scene/scene.h"
#include "menus/levels/grid/level_preview_container.h"
#include "play/puzzle_manager.h"
#include "play/screen/popup/popup_message.h"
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
  PuzzleManager::levelName = level;
  PuzzleManager::levelTitle = info->title;
  PuzzleManager::levelAuthor = info->author;
  PuzzleManager::levelSubTitle = info->subTitle;
  PuzzleManager::goldMedalTime = info->goldTime;
  PuzzleManager::silverMedalTime = info->silverTime;
  PuzzleManager::difficulty = info->difficulty;
  PuzzleManager::showRulesOnStartup = pack.showRulesOnStartup;
  PopupMessage::popupMessageID = info->popupMessageID;
  PopupMessage::onLevelWonMessage = Trim(info->endOfLevelMessage);

  GameManager::FadeToScene("Puzzle");
  if (auto* popup = Find<LevelPreviewContainer>()) popup->SlideAway(GameManager::kFadeSeconds);
}

void PlayLevel(const LevelSelect& pack, const LevelInfo& info, LevelStart start) {
  if (GameManager::IsSceneChangePending()) return;
  PuzzleManager::loadLevel = start == LevelStart::FromSave;
  PuzzleManager::filePath = info.filePath;
  LoadLevel(pack, info.levelName);
}

}  // namespace lanternfold
