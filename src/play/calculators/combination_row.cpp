/*
 * Shows one digit set as a pressable row that can be struck out. AddTo creates the parts and
 * paints them, but SetSize must follow to give the text and the strike their size. The strike is
 * always there and is merely made clear while the set is considered.
 */
#include "play/calculators/combination_row.h"

#include <algorithm>

namespace lanternfold {
namespace {

constexpr float kCornerRadius = 0.07f;
constexpr float kTextShareOfHeight = 0.8f;
constexpr float kLargestText = 0.28f;
// In ems.
constexpr float kDigitWidth = 0.6f;
constexpr float kDigitPitch = 1.4f;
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
  // Spread out evenly, the digits of a list's rows stand in columns.
  const auto align = digits.size() > 1 ? HorizontalAlign::Flush : HorizontalAlign::Center;
  const TextStyle style{.weight = FontWeight::Medium, .horizontal = align, .wraps = false};
  row.text_ = &object.AddChild("Digits").Add<Text>(Spaced(digits), style);
  row.digitCount_ = static_cast<float>(digits.size());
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
  // Three digits take 2 * 1.4 + 0.6 = 3.4 ems, and the strike 4.4. In a row 0.45 high the em is
  // capped at 0.28, so the text is 0.952 wide.
  const float width = (digitCount_ - 1) * kDigitPitch + kDigitWidth;
  text_->Object().SetSize({width * em, size.y});
  strike_->Object().SetSize(Vec2{width + 2 * kStrikeOverhang, kStrikeThickness} * em);
}

void CombinationRow::OnThemeChanged(const Theme& theme) {
  HoverPlate::OnThemeChanged(theme);
  text_->SetColor(considered_ ? theme.combinationText : theme.combinationTextDisabled);
  strike_->SetColor(considered_ ? kClear : theme.combinationTextDisabled);
}

void CombinationRow::OnPointerDown() {
  // Only the row's own mark changes here. The callback has to record the choice, or the next
  // ShowRows would bring back the old one. It runs last, when the row already shows its new state.
  considered_ = !considered_;
  Repaint();
  onToggled_();
}

}  // namespace lanternfold
