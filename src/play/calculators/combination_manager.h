#pragma once

#include <string_view>
#include <vector>

#include "play/calculators/calculator_host.h"
#include "play/calculators/killer_combination_container.h"
#include "play/calculators/sandwich_combination_container.h"

namespace lanternfold {

// A calculator goes by the style that it serves.
inline constexpr std::string_view kSandwichStyle = "sandwich";
inline constexpr std::string_view kKillerStyle = "killer";

// A tab on the calculators' top edge, in landscape. The tab of the one on show stands higher.
class CombinationSelectButton : public Component, public ThemeListener {
 public:
  static CombinationSelectButton& AddTo(SceneObject& parent, std::string_view style);

  void SetActive(bool isActive);

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerDown() override;

 private:
  std::string_view style_;
  SpriteRenderer* backgroundSR_ = nullptr;
  bool isActive_ = false;
};

// Keeps the calculators that the puzzle has use for. In landscape it shows one at a time, chosen by
// its tab or the key O; in portrait each slides in by itself.
class CombinationManager : public Component, public IOnResolutionChanged {
 public:
  Handle<SandwichCombinationContainer> sandwichContainer;
  Handle<KillerCombinationContainer> killerContainer;

  // Called once the board is built, and before a save brings back its strike-outs.
  void Initialize(const CalculatorHost& host);
  // Fits the calculators to the room that the screen gives them.
  void Setup(Vec2 size);

  // Does nothing for a calculator that the puzzle does not have.
  void ShowContainer(std::string_view style);

  // The key O: the other calculator. InputManager passes it on, so that this has no frame hook.
  void ShowTheOther();

  void OnResolutionChanged() override { Arrange(); }

 private:
  struct Kept {
    std::string_view style;
    CalculatorPanel* panel;
    CombinationSelectButton* button;
  };

  void InitializeKiller(const CalculatorHost& host);
  void Keep(std::string_view style, CalculatorPanel& panel);
  void Arrange();

  std::vector<Kept> activeContainers_;
  std::string_view currentContainer_;
};

}  // namespace lanternfold
