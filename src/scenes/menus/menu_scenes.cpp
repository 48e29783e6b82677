/*
 * Registers the menu screens on the stage, each as a name paired with the function that builds it.
 */
#include "scenes/menus/menu_scenes.h"

#include "engine/stage.h"
#include "scenes/menus/help_scenes.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/progress_scenes.h"
#include "scenes/menus/settings_scenes.h"

namespace lanternfold {

void AddMenuScenes(Stage& stage) {
  stage.AddScene("MainMenu", BuildMainMenuScene);

  stage.AddScene("Settings", BuildSettingsScene);
  stage.AddScene("GameplaySettings", BuildGameplaySettingsScene);
  stage.AddScene("GameplaySettings2", BuildGameplaySettings2Scene);
  stage.AddScene("SettingsPresets", BuildPresetsScene);
  stage.AddScene("VideoSettings", BuildVideoSettingsScene);
  stage.AddScene("ThemeSettings", BuildThemeSettingsScene);
  stage.AddScene("ProgressSettings", BuildProgressSettingsScene);
  stage.AddScene("SyncSettings", BuildSyncSettingsScene);

  stage.AddScene("LNFHowToPlay", BuildHowToPlayScene);
  // HelpPageScene is called right away, and what it returns is registered as the builder. The four
  // pages that follow share that one function and differ only in its two strings, while the other
  // screens pass a builder of their own.
  stage.AddScene("LNFRulesInfo", HelpPageScene("Rules", "rules"));
  stage.AddScene("LNFTipsInfo", HelpPageScene("Tips", "tips"));
  stage.AddScene("LNFToolsInfo", HelpPageScene("Tools and Keys", "tools"));
  stage.AddScene("LNFPrivacy", HelpPageScene("Privacy", "privacy"));
}

}  // namespace lanternfold
