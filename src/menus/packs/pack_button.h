#pragma once

#include <functional>
#include <string>

#include "engine/widgets/button.h"
#include "progress/cloud/on_cloud_sync.h"
#include "services/theme/theme.h"

namespace lanternfold {

// A row of the pack menu. A pack's row shows its icon (Sprites/packs/<id>.svg), the spread of its
// difficulties and the levels solved, and opens its level list. A row without a pack id shows only
// its title, and runs its own action.
class PackButton : public Component, public ThemeListener, public IOnCloudSync {
 public:
  using OnCustomButtonPressed = std::function<void()>;

  PackButton(std::string title, std::string id, OnCustomButtonPressed onButtonPressed)
      : title_(std::move(title)),
        id_(std::move(id)),
        onButtonPressed_(std::move(onButtonPressed)) {}

  void OnCreated() override;
  void OnThemeChanged(const Theme& theme) override;
  void OnCloudSync() override { SetupText(); }

 private:
  bool IsTitleOnly() const { return id_.empty(); }
  void SetupText();
  void SetupDifficultyBar();
  void OpenPack() const;

  const std::string title_, id_;
  const OnCustomButtonPressed onButtonPressed_;
  SpriteRenderer *buttonBackground_ = nullptr, *icon_ = nullptr;
  Text *titleText_ = nullptr, *progressText_ = nullptr;
};

}  // namespace lanternfold
