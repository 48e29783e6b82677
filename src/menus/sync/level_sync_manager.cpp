/*
 * Turns the player's completed levels into a text code and takes such a code in again, by merging
 * or overwriting. Both directions use CarriedPacks, so that levels are written and read in the
 * same order. An entered code is checked before progress is touched; Record then marks the levels,
 * saves, and shows the new code.
 */
#include "menus/sync/level_sync_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "menus/sync/sync_code.h"
#include "play/screen/popup/popup_message.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_manager.h"
#include "services/settings_manager.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// A code carries no times. These are slow enough for any real solve to replace them.
constexpr int kMergedSeconds = 59999;
// As minutes and seconds the two are 999:59 and 999:00, so a merge and an overwrite record
// different times.
constexpr int kOverwrittenSeconds = 59940;

// The level list sorts a pack in place, so the order is taken from the levels themselves.
std::vector<sync_code::Pack> CarriedPacks() {
  std::vector<sync_code::Pack> packs;
  for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
    // A pack without a style code cannot be named in a sync code, so it is left out.
    if (!sync_code::GetStyleCode(pack->levelSelectID)) continue;
    std::vector<LevelInfo> levels = pack->levels;
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a.releaseOrder < b.releaseOrder; });
    packs.push_back({pack->levelSelectID});
    for (LevelInfo& level : levels) packs.back().levels.push_back(std::move(level.levelName));
  }
  return packs;
}

void Show(PopupMessage& popup, std::string message) {
  popup.text->SetText(std::move(message));
  popup.ShowPopup(true);
}

}  // namespace

std::string LevelSyncManager::GenerateString() {
  return sync_code::Encode(CarriedPacks(), [](const std::string& level) {
    return LevelManager::instance->IsLevelCompleted(level);
  });
}

std::optional<std::vector<std::string>> LevelSyncManager::GetCompletedLevels(
    const std::string& code) const {
  const std::vector<sync_code::Pack> packs = CarriedPacks();
  for (const sync_code::Pack& pack : packs) {
    // The entered code is put in lower case but the hidden word is not, so the word has to be
    // lower case to match. With the word "abc", "ABCking" gives the levels of the pack "king".
    if (!hiddenWord.empty() && ToLower(code) == hiddenWord + pack.id) return pack.levels;
  }
  return sync_code::Decode(code, packs);
}

void LevelSyncManager::MergeProgress() {
  if (const auto levels = ReadEnteredCode()) Record(*levels, kMergedSeconds, "Save data merged.");
}

void LevelSyncManager::OverwritePressed() {
  Show(*overwritePopupObj,
       "Are you sure you want to overwrite your saved data?\n\nThis cannot be undone.");
}

// The code is read before anything is forgotten, so an invalid one leaves the progress as it was.
// Forgetting comes before Record, which skips levels that are already completed.
void LevelSyncManager::OverwriteProgress() {
  overwritePopupObj->ShowPopup(false);
  const auto levels = ReadEnteredCode();
  if (!levels) return;
  LevelManager::instance->ForgetCompletedLevels();
  Record(*levels, kOverwrittenSeconds, "Save data overwritten.");
  // Otherwise the next look would bring back what was just overwritten.
  if (auto* cloud = Find<CloudManager>()) cloud->OverwriteCompletedLevels();
}

void LevelSyncManager::CopyCodeToClipboard() {
  SettingsManager::CopyToClipboard(GenerateString());
  Show(*customPopupObj, "Copied to clipboard.");
}

std::optional<std::vector<std::string>> LevelSyncManager::ReadEnteredCode() {
  auto levels = GetCompletedLevels(codeField->GetText());
  if (!levels) Show(*customPopupObj, "The entered code is not valid.");
  return levels;
}

void LevelSyncManager::Record(const std::vector<std::string>& levels, int seconds,
                              std::string message) {
  LevelManager& progress = *LevelManager::instance;
  for (const std::string& level : levels) {
    if (!progress.IsLevelCompleted(level)) progress.UpdateCompletedLevel(level, seconds);
  }
  progress.SaveData();
  Show(*customPopupObj, std::move(message));
  codeText->SetText(GenerateString());
}

}  // namespace lanternfold
