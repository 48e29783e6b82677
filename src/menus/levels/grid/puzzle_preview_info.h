#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "model/puzzle/level_info.h"
#include "services/theme/theme.h"

namespace lanternfold {

class LevelPreviewContainer;
struct LevelSelect;

// The information panel of the level popup: title, difficulty, best time and the buttons. Continue
// is offered for a level with a save, and Save for one that the editor generated.
class PuzzlePreviewInfo : public Component, public ThemeListener {
 public:
  // `number` is the level's place in the pack's list, from 1.
  PuzzlePreviewInfo(LevelPreviewContainer& popup, const LevelSelect& pack, LevelInfo info,
                    int number)
      : container_(popup), ls_(pack), info_(std::move(info)), number_(number) {}

  void OnCreated() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  using ButtonRow = std::vector<std::pair<std::string, std::function<void()>>>;

  void AddTitle();
  void AddStars();
  void AddButtons();
  void AddButtonRow(const ButtonRow& row, float y);

  LevelPreviewContainer& container_;
  const LevelSelect& ls_;
  const LevelInfo info_;
  const int number_;
  std::vector<Drawable*> inked_;
};

}  // namespace lanternfold
