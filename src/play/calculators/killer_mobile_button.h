#pragma once

#include <string>

#include "play/calculators/calculator_parts.h"

namespace lanternfold {

inline constexpr const char* kCalculatorIcon = "icons/calculator";

// The portrait layout's way into the killer calculator. Its wide key sums up the selected cage and
// opens that cage's list; the key beside it opens the free calculator.
class KillerMobileButton : public Component {
 public:
  SpriteRenderer* borderSprite = nullptr;
  SceneObject* cageButton = nullptr;
  SceneObject* calculatorButton = nullptr;
  Text* buttonText = nullptr;

  void UpdateText(std::string text) { buttonText->SetText(std::move(text)); }
  // Leaves only the free calculator's key.
  void HideCageButton();
};

}  // namespace lanternfold
