/*
 * Builds a toggle for each pack the level manager lists and runs the chosen action on the packs
 * toggled at that moment. The selection is not stored here: it lives in the toggles and is
 * collected anew by each action. The star actions change and save the progress, then report.
 * Erasing asks first, and its confirmation clears the local progress before the cloud's.
 */
#include "menus/settings/progress_settings.h"

#include "menus/settings/progress_level_select_toggle.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_manager.h"
#include "services/notifications/notification_manager.h"

namespace lanternfold {
namespace {

constexpr char kNoPacks[] = "No Packs Selected";

void Tell(std::string title, std::string text) {
  NotificationManager::instance->QueueNotification(std::move(title), std::move(text));
}

}  // namespace

// The result follows the order in which Start created the toggles. It holds pointers to the packs
// themselves, and is empty when no toggle is on.
std::vector<const LevelSelect*> ProgressSettings::GetSelectedLevelSelects() const {
  std::vector<const LevelSelect*> packs;
  for (const ProgressLevelSelectToggle* toggle : toggles_) {
    if (toggle->IsToggled()) packs.push_back(&toggle->GetLevelSelect());
  }
  return packs;
}

// With nothing selected the loop does nothing and the save still runs; the empty list then decides
// which message is shown.
void ProgressSettings::AddHollowStars() {
  const auto packs = GetSelectedLevelSelects();
  for (const LevelSelect* pack : packs) LevelManager::instance->AddHollowStars(*pack);
  LevelManager::instance->SaveData();
  if (packs.empty()) return Tell(kNoPacks, "Select one or more packs to apply empty stars to.");
  Tell("Empty Stars Applied", "Empty stars have been applied to the selected puzzle packs.");
}

void ProgressSettings::RemoveHollowStars() {
  const auto packs = GetSelectedLevelSelects();
  for (const LevelSelect* pack : packs) LevelManager::instance->RemoveHollowStars(*pack);
  LevelManager::instance->SaveData();
  if (packs.empty()) return Tell(kNoPacks, "Select one or more packs to remove empty stars from.");
  Tell("Empty Stars Removed", "Empty stars have been removed from the selected puzzle packs.");
}

void ProgressSettings::ExplainHollowStars() {
  Tell("Hollow Stars",
       "Keep track of replaying puzzles by applying hollow stars to one or more puzzle packs. This "
       "replaces filled in stars with empty outlines. Completing the puzzle once more will fill in "
       "the stars again allowing you to easily keep track of which puzzles you have replayed while "
       "not erasing your progress. \n\n"
       "Select one or more puzzle packs from the menu and click apply hollow stars to get "
       "started.\n\n"
       "If you change your mind you can easily remove the hollow stars using this menu as well.");
}

// An empty selection ends here, so the question is put just when there is something to erase. The
// callback captures this, so the screen has to outlive the open question.
void ProgressSettings::EraseProgress() {
  if (GetSelectedLevelSelects().empty()) {
    return Tell(kNoPacks, "Select one or more packs to erase your progress from.");
  }
  NotificationManager::instance->QueueNotification(
      "Erase Progress",
      "Are you sure you want to erase your progress from the selected puzzle packs? This cannot be "
      "undone.",
      "Yes, erase my progress.", [this] { EraseProgressConfirmed(); });
}

void ProgressSettings::EraseProgressConfirmed() {
  NotificationManager::instance->CloseNotification();
  Tell("Erase Progress", "Progress has been reset for the selected puzzle packs.");
  const std::vector<const LevelSelect*> packs = GetSelectedLevelSelects();
  // The erase is bracketed: BeginErase gets the full list before the first pack is removed, and
  // EndErase comes after both the file and the cloud keys have been dealt with.
  LevelManager::instance->BeginErase(packs);
  for (const LevelSelect* pack : packs) LevelManager::instance->RemoveSaveData(*pack);
  // The progress file first: another copy on this device that sees the keys change then finds
  // the levels gone from the file too, and does not put them back. A game that stops before the
  // keys are written finishes them at its next start, since the levels are then in what the keys
  // held when last seen and not in the progress.
  LevelManager::instance->SaveData();
  if (auto* cloud = Find<CloudManager>()) {
    for (const LevelSelect* pack : packs) cloud->ErasePackProgress(*pack);
  }
  LevelManager::instance->EndErase();
}

void ProgressSettings::Start() {
  for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
    auto& toggle = Instantiate<ProgressLevelSelectToggle>(levelSelectTogglePrefab, *content);
    toggle.Initialize(*pack);
    toggles_.push_back(&toggle);
  }
}

}  // namespace lanternfold
