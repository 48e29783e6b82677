/*
 * Builds a bordered bar with two keys, each of which opens the killer panel in its own mode. The
 * panel is looked up at the press, so the bar holds no pointer to it.
 */
#include "play/calculators/killer_mobile_button.h"

#include "engine/scene/scene.h"
#include "play/calculators/calculator_templates.h"
#include "play/calculators/killer_combination_container.h"

namespace lanternfold {
namespace {

using Mode = KillerCombinationContainer::Mode;

constexpr Vec2 kSize{3.45f, 1};
constexpr float kBorder = 0.06f;
constexpr float kBorderRadius = 0.23f;
constexpr float kKeyHeight = kSize.y - 2 * kBorder;
// Three borders are taken off: one at each end and one between the keys. That leaves 3.45 - 0.88 -
// 0.18 = 2.39.
constexpr float kCageKeyWidth = kSize.x - kKeyHeight - 3 * kBorder;
constexpr float kTextSize = 0.3f;
constexpr float kTextMargin = 0.14f;
constexpr float kIconSide = 0.62f;

std::function<void()> Opening(Mode mode) {
  return [mode] { Find<KillerCombinationContainer>()->ShowIn(mode); };
}

}  // namespace

void KillerMobileButton::HideCageButton() {
  cageButton->SetActive(false);
  // The plate shrinks to a square of side 1 centred on the calculator key, which keeps a border of
  // 0.06 around it.
  borderSprite->Object().SetWidth(kSize.y).SetPosition(calculatorButton->Position());
}

void BuildKillerMobileButton(SceneObject& root) {
  auto& button = root.SetSize(kSize).Add<KillerMobileButton>();
  button.borderSprite = &AddPlate(root, kBorderRadius, &Theme::combinationOuterContainer);
  button.borderSprite->Object().SetSize(kSize);

  SceneObject& cage =
      AddKey(root, "KillerMobileButtonCage", {kCageKeyWidth, kKeyHeight}, Opening(Mode::Cage));
  // Positions count from the bar's centre: -0.53 would put the key flush with the left end, and
  // the border moves it to -0.47.
  button.cageButton = &cage.SetPosition({(kCageKeyWidth - kSize.x) / 2 + kBorder, 0});
  button.buttonText = &AddLabel(cage, kTextSize, FontWeight::Medium, &Theme::givenText);
  button.buttonText->Set(&TextStyle::wraps, false);
  button.buttonText->Object().SetWidth(kCageKeyWidth - 2 * kTextMargin);

  SceneObject& calculator = AddKey(root, "KillerMobileButtonCalculator", {kKeyHeight, kKeyHeight},
                                   Opening(Mode::Calculator));
  button.calculatorButton = &calculator.SetPosition({(kSize.x - kSize.y) / 2, 0});
  AddIcon(calculator, kCalculatorIcon, kIconSide, &Theme::givenText);
}

}  // namespace lanternfold
