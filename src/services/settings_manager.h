#pragma once

#include <string>

#include "engine/scene/service.h"
#include "services/settings.h"

namespace lanternfold {

// Whoever keeps the settings file.
class SettingsStore {
 public:
  virtual void LoadSettings() = 0;

 protected:
  ~SettingsStore() = default;
};

// The settings in force: the edition's defaults when created, the stored ones from its start on.
// Whoever changes one asks the storage to save.
class SettingsManager : public Service<SettingsManager>, public Settings {
 public:
  // The version that the settings file last recorded.
  static inline std::string versionCode;

  static std::string GetVersionCode();
  static void CopyToClipboard(const std::string& text);

  // Applies the running edition's preset. Default, Fern and Juniper have none.
  void DefaultSettings();
  void LNFDefaultSettings();
  // The presets of the other editions leave the five layout and eraser settings alone.
  void AsterDefaultSettings();
  void HazelDefaultSettings();
  void BirchDefaultSettings() { SharedDefaultSettings(); }
  void RowanDefaultSettings() { SharedDefaultSettings(); }
  void EditorDefaultSettings() { SharedDefaultSettings(); }
  void ElmDefaultSettings() { SharedDefaultSettings(); }
  void GorseDefaultSettings() { SharedDefaultSettings(); }
  void IrisDefaultSettings() { SharedDefaultSettings(); }
  void WebAppSettings();

  void SetFullScreen(bool fullScreen);

  void OnCreated() override;
  void Start() override;

 private:
  void SharedDefaultSettings();
};

}  // namespace lanternfold
