#pragma once

#include <functional>
#include <vector>

#include "play/calculators/calculator_parts.h"

namespace lanternfold {

// One set of digits in a calculator's list. A press strikes it out, or brings it back.
class CombinationRow : public HoverPlate {
 public:
  CombinationRow()
      : HoverPlate(&Theme::combinationBackground, &Theme::combinationBackgroundHover) {}

  static CombinationRow& AddTo(SceneObject& parent, const std::vector<int>& digits, bool considered,
                               std::function<void()> onToggled);

  void SetSize(Vec2 size);
  const std::string& GetText() const { return text_->GetText(); }
  bool IsConsidered() const { return considered_; }

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerDown() override;

 private:
  Text* text_ = nullptr;
  SpriteRenderer* strike_ = nullptr;
  float digitCount_ = 0;
  bool considered_ = true;
  std::function<void()> onToggled_;
};

using KillerCombination = CombinationRow;
using SandwichCombination = CombinationRow;

}  // namespace lanternfold
