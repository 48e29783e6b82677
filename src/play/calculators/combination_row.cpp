#include "play/calculators/combination_row.h"

#include <algorithm>

namespace lanternfold {
namespace {

constexpr float kCornerRadius = 0.07f;
constexpr float kTextShareOfHeight = 0.8f;
constexpr float kLargestText = 0.28f;
// In ems.
constexpr float kStrikeThickness = 0.08f;
constexpr float kStrikeOverhang = 0.5f;

std::string Spaced(const std::vector<int>& digits) {
  std::string text;
  for (int digit : digits) text += (text.empty() ? "" : " ") + std::to_string(digit);
  return text;
}

}  // namespace

CombinationRow& CombinationRow::AddTo(SceneObject& parent, const std::vector<int>& digits,
                                      bool considered, std::function<void()> onToggled) {
  SceneObject& object = parent.AddChild("Combination");
  auto& row = object.Add<CombinationRow>();
  row.Dress(kCornerRadius);
  const TextStyle style{.weight = FontWeight::Medium, .wraps = false};
  row.text_ = &object.Add<Text>(Spaced(digits), style);
  row.strike_ = &object.AddChild("Strike").Add<SpriteRenderer>(Sprite::Disc());
  row.considered_ = considered;
  row.onToggled_ = std::move(onToggled);
  row.Repaint();
  return row;
}

void CombinationRow::SetSize(Vec2 size) {
  const float em = std::min(size.y * kTextShareOfHeight, kLargestText);
  Object().SetSize(size);
  text_->Set(&TextStyle::size, em);
  strike_->Object().SetSize(
      {text_->CurrentLayout().size.x + 2 * kStrikeOverhang * em, kStrikeThickness * em});
}

void CombinationRow::OnThemeChanged(const Theme& theme) {
  HoverPlate::OnThemeChanged(theme);
  text_->SetColor(considered_ ? theme.combinationText : theme.combinationTextDisabled);
  strike_->SetColor(considered_ ? kClear : theme.combinationTextDisabled);
}

void CombinationRow::OnPointerDown() {
  considered_ = !considered_;
  Repaint();
  onToggled_();
}

}  // namespace lanternfold
