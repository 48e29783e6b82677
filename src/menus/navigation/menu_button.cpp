/*
 * Paints a menu entry and passes pointer events on to the MenuContainer, which must be in the
 * scene and decides what is selected or activated. Each change of selection, theme or enabled
 * state ends in Paint, which works out all colours afresh. The entry that continues the last
 * played level also depends on a save: it may be withdrawn on creation and come back after a cloud
 * sync.
 */
#include "menus/navigation/menu_button.h"

#include "engine/scene/scene.h"
#include "menus/info/patch_notes.h"
#include "menus/navigation/entry_colors.h"
#include "menus/navigation/menu_container.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_manager.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/notifications/popup_notification.h"

namespace lanternfold {
namespace {

constexpr float kDisabledAlpha = 0.4f;

// Overlays do not stop pointer events from reaching the entries, so both handlers ask here first.
bool IsMenuCovered() {
  const auto* const notes = Find<PatchNotes>();
  const auto* const dim = Find<SandwichCombinationOverlay>();
  return PopupNotification::IsNotificationDisplayed() || (notes && notes->IsShowing()) ||
         (dim && dim->IsShowing());
}

bool CanContinue() {
  return LevelManager::instance->DoesLevelHaveSaveFile(LevelSelect::lastPlayed);
}

}  // namespace

void MenuButton::SetSelected(bool selected) {
  isSelected_ = selected;
  Paint();
  FrameManager::RequestFullFramerate(0);
}

void MenuButton::OnCreated() {
  if (buttonType == ButtonType::ContinueLastPlayed && !CanContinue()) WithdrawContinue();
  Paint();
}

void MenuButton::OnPointerEnter() {
  if (!IsMenuCovered()) Find<MenuContainer>()->SelectButton(*this);
}

void MenuButton::OnPointerDown() {
  if (!IsMenuCovered()) Find<MenuContainer>()->ActivateButton(*this);
}

void MenuButton::OnCloudSync() {
  // Checked again after each sync, as the save may have arrived with it.
  if (buttonType != ButtonType::ContinueLastPlayed || !CanContinue()) return;
  SetEnabled(true);
  Paint();
}

void MenuButton::Paint() {
  // These are copies, so the changes to their alpha below do not touch the theme.
  auto [ink, plate] = EntryColors::For(isSelected_);
  // A plain entry has no plate until it is selected, while a settings row keeps its faint band.
  if (!isSelected_ && settingsOption == SettingsOption::None) plate.a = 0;
  // Multiplied rather than set, so an ink that is already translucent at 0.5 goes down to 0.2.
  if (!IsEnabled()) ink.a *= kDisabledAlpha;
  text->SetColor(ink);
  backgroundSR->SetColor(plate);
  if (icon) icon->SetColor(ink);
}

// The entry only stays, dimmed, where a synchronisation might still bring a save.
void MenuButton::WithdrawContinue() {
  if (!EditionOf(GameManager::instance->gameID).isMainGame || Find<CloudManager>()) {
    SetEnabled(false);
    return;
  }
  // The container holds bare pointers, so the entry must leave its list before the object is
  // destroyed.
  Find<MenuContainer>()->RemoveButton(*this);
  Object().Destroy();
}

}  // namespace lanternfold
