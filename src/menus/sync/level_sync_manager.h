#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/text_field.h"

namespace lanternfold {

class PopupMessage;

// The sync screen: shows the player's own code, and takes in one from another device.
class LevelSyncManager : public Component {
 public:
  static std::string GenerateString();
  // Nothing when the code is not valid.
  std::optional<std::vector<std::string>> GetCompletedLevels(const std::string& code) const;

  void MergeProgress();
  // Asks first; the confirming button calls OverwriteProgress.
  void OverwritePressed();
  void OverwriteProgress();
  void CopyCodeToClipboard();

  void Start() override { codeText->SetText(GenerateString()); }

  Text* codeText = nullptr;
  TextField* codeField = nullptr;
  PopupMessage* overwritePopupObj = nullptr;
  PopupMessage* customPopupObj = nullptr;
  // Followed by a pack's id, this stands for all levels of that pack. Empty switches it off.
  std::string hiddenWord;

 private:
  // Tells the player when the entered code is not valid.
  std::optional<std::vector<std::string>> ReadEnteredCode();
  void Record(const std::vector<std::string>& levels, int seconds, std::string message);
};

}  // namespace lanternfold
