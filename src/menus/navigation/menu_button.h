#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "menus/settings/settings_option.h"
#include "progress/cloud/on_cloud_sync.h"
#include "services/theme/theme.h"

namespace lanternfold {

// One entry of a MenuContainer. A disabled entry is dimmed, and cannot be selected or activated.
class MenuButton : public Component, public ThemeListener, public IOnCloudSync {
 public:
  using SettingsOption = lanternfold::SettingsOption;

  // clang-format off
  enum class ButtonType {
    Play, Instructions, Settings, Quit, VideoSettings, ThemeSettings, GameplaySettings,
    BackButtonSettings, SettingsOption, Rules, Tips, Tools, PrivacyPolicy, PreviousPage, NextPage,
    DefaultSettings, KnightSudoku, KingSudoku, QueenSudoku, EditPuzzle, GeneratePuzzle,
    AnalyzePuzzles, ComingSoon, KnightInfo, KingInfo, EditorSavedPuzzles, ChangeProject, Custom,
    SyncProgress, MergeSync, OverwriteSync, CopyCodeToClipboard, ContinueLastPlayed, GenerateHints,
    StandardKiller, BonusKiller, Presets, DefaultPreset, TraditionalPreset, WebAppPreset,
    ProgressSettings, EraseProgress, ApplyHollowStars, RemoveHollowStars, HollowStarsInfo,
  };
  // clang-format on

  void SetSelected(bool selected);
  bool IsSelected() const { return isSelected_; }

  void OnCreated() override;
  void OnPointerEnter() override;
  void OnPointerDown() override;
  void OnThemeChanged(const Theme&) override { Paint(); }
  void OnCloudSync() override;

  ButtonType buttonType = ButtonType::SettingsOption;
  // Other than None, the entry cycles this setting and its text shows the value.
  SettingsOption settingsOption = SettingsOption::None;
  Text* text = nullptr;
  SpriteRenderer* backgroundSR = nullptr;
  SpriteRenderer* icon = nullptr;  // Optional; takes the text's colour.

 private:
  void Paint();
  void WithdrawContinue();

  bool isSelected_ = false;
};

}  // namespace lanternfold
