#include "play/calculators/killer_number_pads.h"

#include "engine/input/box_collider.h"
#include "model/digit_set.h"

namespace lanternfold {
namespace {

constexpr Vec2 kMenuButtonSize{1.4f, 0.38f};
constexpr float kMenuGap = 0.1f;
constexpr float kMenuPadding = 0.14f;
constexpr float kMenuTitleSize = 0.17f;
constexpr float kMenuNumberSize = 0.23f;

// A pad is drawn for a list this high, and scaled to the real one. Its keys run down in columns.
constexpr float kPadDesignHeight = 5.4f;
constexpr int kKeysPerColumn = 9;
constexpr float kKeyPitch = 0.56f;
constexpr float kKeySide = 0.5f;
constexpr float kKeyTextSize = 0.28f;
constexpr float kPadPadding = 0.1f;
constexpr float kPadRadius = 0.18f;
constexpr float kPadCentreY = -0.2f;

}  // namespace

void KillerNumberPads::Build(SceneObject& panel, std::function<void()> onChosen) {
  onChosen_ = std::move(onChosen);
  menuButtonsContainer_ = &panel.AddChild("MenuButtons");
  BuildMenuButton(sum_, "SUM", -1);
  BuildMenuButton(digits_, "DIGITS", 1);
  BuildPad(sum_, "SumPad", DigitSet::All().Sum());
  BuildPad(digits_, "DigitPad", kMaxDigit);
  SetShown(false);
}

void KillerNumberPads::BuildMenuButton(Choice& choice, const char* title, float side) {
  SceneObject& button = AddKey(*menuButtonsContainer_, title, kMenuButtonSize,
                               [this, &choice] { OnCalculatorMenuButtonPressed(choice); });
  choice.menuButton = &button.SetPosition({side * (kMenuButtonSize.x + kMenuGap) / 2, 0});
  const auto addText = [&](float size, FontWeight weight, HorizontalAlign align) {
    Text& text = AddLabel(button, size, weight, &Theme::givenText);
    text.Set(&TextStyle::horizontal, align);
    text.Object().SetWidth(kMenuButtonSize.x - 2 * kMenuPadding);
    return &text;
  };
  addText(kMenuTitleSize, FontWeight::Medium, HorizontalAlign::Left)->SetText(title);
  choice.numberText = addText(kMenuNumberSize, FontWeight::SemiBold, HorizontalAlign::Right);
  choice.numberText->SetText(std::to_string(choice.number));
}

void KillerNumberPads::BuildPad(Choice& choice, const char* name, int largest) {
  const int columns = largest / kKeysPerColumn;
  const Vec2 keys{static_cast<float>(columns), kKeysPerColumn};
  SceneObject& panel = *menuButtonsContainer_->Parent();
  choice.pad = &AddPlate(panel, kPadRadius, &Theme::combinationOuterContainer).Object();
  choice.pad->SetName(name);
  choice.pad->SetSize(keys * kKeyPitch + Vec2{kPadPadding, kPadPadding} * 2).Add<BoxCollider>();

  for (int number = 1; number <= largest; ++number) {
    const std::string label = std::to_string(number);
    SceneObject& key = AddKey(*choice.pad, label, {kKeySide, kKeySide}, [this, &choice, number] {
      OnKillerCalculatorButtonPressed(choice, number);
    });
    const int column = (number - 1) / kKeysPerColumn, row = (number - 1) % kKeysPerColumn;
    key.SetPosition(Vec3{column - (keys.x - 1) / 2, (keys.y - 1) / 2 - row} * kKeyPitch);
    AddLabel(key, kKeyTextSize, FontWeight::Medium, &Theme::givenText).SetText(label);
  }
}

void KillerNumberPads::LayOut(Vec2 menuCentre, float bodyHeight) {
  menuButtonsContainer_->SetPosition(ToVec3(menuCentre));
  for (Choice* choice : {&sum_, &digits_}) {
    choice->pad->SetPosition({menuCentre.x + choice->menuButton->Position().x, kPadCentreY})
        .SetScale(bodyHeight / kPadDesignHeight);
  }
}

void KillerNumberPads::SetShown(bool shown) {
  menuButtonsContainer_->SetActive(shown);
  ClosePads();
}

void KillerNumberPads::OnCalculatorMenuButtonPressed(Choice& choice) {
  const bool wasOpen = choice.pad->IsActive();
  ClosePads();
  choice.pad->SetActive(!wasOpen);
}

void KillerNumberPads::OnKillerCalculatorButtonPressed(Choice& choice, int number) {
  choice.number = number;
  choice.numberText->SetText(std::to_string(number));
  ClosePads();
  onChosen_();
}

void KillerNumberPads::ClosePads() {
  sum_.pad->SetActive(false);
  digits_.pad->SetActive(false);
}

}  // namespace lanternfold
