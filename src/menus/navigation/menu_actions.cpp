/*
 * Carries out what a menu entry's kind stands for. ActivateButtonType looks the kind up in three
 * tables: scenes to fade to, packs to open in the level list, and functions to run. The functions
 * pass their choices on through static state, such as the pack id to load and the launch flags.
 * Partners in the scene are looked up at the press, so the tables hold no objects.
 */
#include "menus/navigation/menu_actions.h"

#include <optional>

#include "engine/scene/scene.h"
#include "menus/levels/level_launch.h"
#include "menus/settings/progress_settings.h"
#include "menus/settings/settings_presets.h"
#include "menus/sync/level_sync_manager.h"
#include "play/level_launch.h"
#include "play/screen/popup/popup_message.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Type = MenuButton::ButtonType;

constexpr std::pair<Type, const char*> kSceneEntries[] = {
    {Type::Instructions, "HowToPlay"},
    {Type::Settings, "Settings"},
    {Type::VideoSettings, "VideoSettings"},
    {Type::ThemeSettings, "ThemeSettings"},
    {Type::GameplaySettings, "GameplaySettings"},
    {Type::Rules, "RulesInfo"},
    {Type::Tips, "TipsInfo"},
    {Type::Tools, "ToolsInfo"},
    {Type::PrivacyPolicy, "Privacy"},
    {Type::EditPuzzle, "PuzzleEditor"},
    {Type::GeneratePuzzle, "PuzzleGenerator"},
    {Type::AnalyzePuzzles, "PuzzleAnalyzer"},
    {Type::KnightInfo, "KnightInfo"},
    {Type::KingInfo, "KingInfo"},
    {Type::ChangeProject, "ProjectSelector"},
    {Type::Custom, "CustomPuzzleCreateGrid"},
    {Type::SyncProgress, "SyncSettings"},
    {Type::GenerateHints, "PuzzleHints"},
    {Type::Presets, "SettingsPresets"},
    {Type::ProgressSettings, "ProgressSettings"}};

constexpr std::pair<Type, const char*> kPackEntries[] = {{Type::KnightSudoku, "knight"},
                                                         {Type::KingSudoku, "king"},
                                                         {Type::QueenSudoku, "queen"},
                                                         {Type::StandardKiller, "killer"},
                                                         {Type::BonusKiller, "bonus_killer"}};

// Gives the name of the first row with this key, or null when the table has none, which
// ActivateButtonType takes as a sign to pass on. The table comes by reference so that its length
// is deduced.
template <class Key, std::size_t kCount>
const char* LookUp(const std::pair<Key, const char*> (&table)[kCount], Key key) {
  for (const auto& [candidate, name] : table) {
    if (candidate == key) return name;
  }
  return nullptr;
}

GameID Edition() { return GameManager::instance->gameID; }

void Play() {
  const EditionRow& edition = EditionOf(Edition());
  GameManager::FadeToScene(edition.hasPackMenu ? "LevelSelectMenu" : "LevelSelectNew");
  // An edition without a pack of its own keeps the id that was set before.
  if (!edition.ownPack.empty()) LevelSelect::loadLevelSelectID = edition.ownPack;
}

// Only the main game asks its catalogue; the others go by the level's name.
std::optional<std::string> PackHolding(const std::string& level) {
  const std::string name = ToLower(level);
  // This is the only branch that can come back empty; the other editions end with some id, if need
  // be the one already set.
  if (EditionOf(Edition()).isMainGame) {
    const LevelSelect* const pack = LevelManager::instance->GetLevelSelectContainingLevel(level);
    DebugLog("here: ", pack ? pack->levelSelectID : "", ", *", level, "*");
    return pack ? std::optional(pack->levelSelectID) : std::nullopt;
  }
  // The first word found in the name decides, so the order of the rows matters when a name
  // contains two of them.
  for (const PackByName& told : EditionOf(Edition()).packsByName) {
    if (ContainsText(name, told.word)) return std::string(told.pack);
  }
  const std::string_view own = EditionOf(Edition()).ownPack;
  return own.empty() ? LevelSelect::loadLevelSelectID : std::string(own);
}

void ContinueLastPlayed() {
  const std::optional<std::string> id = PackHolding(LevelSelect::lastPlayed);
  if (!id) return;
  // The ids are stored before the pack is looked up, so they change even if no pack is found and
  // nothing is launched.
  LevelSelect::loadLevelSelectID = *id;
  if (EditionOf(Edition()).isMainGame) LevelSelect::CURRENT_LEVEL_SELECT_ID = *id;

  const LevelSelect* const pack = LevelManager::instance->GetLevelSelect(*id);
  DebugLog(*id, " ", pack ? pack->title : "");
  if (!pack) return;
  // Set ahead of LoadLevel, so that the launch already finds the flag.
  LevelLaunch::current.loadLevel = true;
  LoadLevel(*pack, LevelSelect::lastPlayed);
}

const char* SceneBehind(const std::string& scene) {
  for (const char* page : {"LevelSelectMenu", "HowToPlay", "Privacy"}) {
    if (ContainsText(scene, page)) return "MainMenu";
  }
  // Compared as a whole, because names such as "VideoSettings" contain the word too. That one
  // falls through to the last line and leads to "Settings", while "RulesInfo" leads to
  // "HowToPlay".
  if (scene == "Settings") return "MainMenu";
  if (ContainsText(scene, "Info")) return "HowToPlay";
  return scene == "SettingsPresets" ? "GameplaySettings" : "Settings";
}

void GoBack() {
  // The flag alone is not enough: from "VideoSettings" the first step back leads to "Settings"
  // with the flag still set, and the second one returns to the puzzle.
  if (LevelLaunch::goBackToPuzzle && CurrentSceneName() == "Settings") {
    // The puzzle is built anew from the save that it wrote on leaving.
    LevelLaunch::current.loadLevel = true;
    // Used up here, so that a later way back from the settings leads to the main menu again.
    LevelLaunch::goBackToPuzzle = false;
    PopupMessage::returningFromSettings = true;
    GameManager::FadeToScene("Puzzle");
  } else {
    GameManager::FadeToScene(SceneBehind(CurrentSceneName()));
  }
}

// The pages are "GameplaySettings", "GameplaySettings2" and so on.
void IncrementPage(int pages) {
  const std::string first = "GameplaySettings";
  // The first page has no digit and counts as 1. From it, +1 gives 2 and "GameplaySettings2"; from
  // there, -1 gives 1 and the bare name. Only the last character is read, so page numbers must
  // stay below 10.
  const int page = (CurrentSceneName() == first ? 1 : CurrentSceneName().back() - '0') + pages;
  GameManager::FadeToScene(page == 1 ? first : first + std::to_string(page));
}

// Calls the method on the partner found in the scene, and does nothing when there is none. This
// lets the table below name methods without owning their objects.
template <class Partner>
void Ask(void (Partner::*action)()) {
  if (Partner* partner = Find<Partner>()) (partner->*action)();
}

void ShowSavedPuzzles() {
  // Asked before the fade, while the lister's scene is still the current one. The level list opens
  // even if no lister is found.
  Ask(&SavedPuzzleLister::ListSavedPuzzlesNext);
  GameManager::FadeToScene("LevelSelectNew");
}

// Plain function pointers, so a lambda in this table cannot capture anything; an action that needs
// an object has to find it itself.
constexpr std::pair<Type, void (*)()> kActionEntries[] = {
    {Type::Play, Play},
    {Type::Quit, QuitApplication},
    {Type::BackButtonSettings, GoBack},
    {Type::ContinueLastPlayed, ContinueLastPlayed},
    {Type::PreviousPage, [] { IncrementPage(-1); }},
    {Type::NextPage, [] { IncrementPage(+1); }},
    {Type::EditorSavedPuzzles, ShowSavedPuzzles},
    {Type::DefaultSettings, RestoreDefaultSettings},
    {Type::DefaultPreset, ApplyDefaultPreset},
    {Type::WebAppPreset, ApplyWebAppPreset},
    {Type::MergeSync, [] { Ask(&LevelSyncManager::MergeProgress); }},
    {Type::OverwriteSync, [] { Ask(&LevelSyncManager::OverwritePressed); }},
    {Type::CopyCodeToClipboard, [] { Ask(&LevelSyncManager::CopyCodeToClipboard); }},
    {Type::EraseProgress, [] { Ask(&ProgressSettings::EraseProgress); }},
    {Type::ApplyHollowStars, [] { Ask(&ProgressSettings::AddHollowStars); }},
    {Type::RemoveHollowStars, [] { Ask(&ProgressSettings::RemoveHollowStars); }},
    {Type::HollowStarsInfo, ProgressSettings::ExplainHollowStars}};

}  // namespace

// A kind that stands in none of the tables does nothing.
void ActivateButtonType(Type type) {
  // The tables are tried one after another without an early return, so a kind should stand in only
  // one of them, or several actions would run.
  if (const char* scene = LookUp(kSceneEntries, type)) GameManager::FadeToScene(scene);
  if (const char* pack = LookUp(kPackEntries, type)) {
    // The id has to be in place before the level list opens, since it tells which pack was chosen.
    LevelSelect::loadLevelSelectID = pack;
    GameManager::FadeToScene("LevelSelectNew");
  }
  for (const auto& [candidate, action] : kActionEntries) {
    if (candidate == type) action();
  }
}

}  // namespace lanternfold
