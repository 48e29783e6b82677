/*
 * Keeps two flags for a pack, highlighted and toggled, and changes them from pointer events.
 * Initialize gives it the pack, and the progress screen later reads IsToggled to learn which packs
 * are meant.
 */
#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"

namespace lanternfold {

struct LevelSelect;

// One pack of the progress screen, which a click selects or clears.
class ProgressLevelSelectToggle : public Component {
 public:
  void Initialize(const LevelSelect& ls);
  // levelSelect_ starts as null, so this must not be called before a pack has been set.
  const LevelSelect& GetLevelSelect() const { return *levelSelect_; }
  bool IsToggled() const { return isToggled_; }
  void UpdateColors();

  void Start() override { UpdateColors(); }
  void OnPointerEnter() override { Set(isHighlighted_, true); }
  void OnPointerExit() override { Set(isHighlighted_, false); }
  void OnClick() override { Set(isToggled_, !isToggled_); }

  SpriteRenderer* checkmarkBackground = nullptr;
  SpriteRenderer* textBackground = nullptr;
  Text* checkmarkText = nullptr;
  Text* levelSelectText = nullptr;

 private:
  void Set(bool& flag, bool value);

  const LevelSelect* levelSelect_ = nullptr;
  bool isToggled_ = false;
  bool isHighlighted_ = false;
};

}  // namespace lanternfold
