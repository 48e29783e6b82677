/*
 * Shows the pack's stars as "current/maximum" and animates the current number from the count
 * before a win to the one after it. Start sets up an eased transition between the two, and Update
 * rounds its value each frame, changes the text when the whole number changes and restarts the
 * icon's pop.
 */
#include "menus/levels/grid/star_counter.h"

#include <cmath>

#include "menus/scene_parts.h"
#include "progress/level_select.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kDelaySeconds = 0.45f, kSecondsPerStar = 0.4f;
constexpr float kPopScale = 1.1f, kPopSeconds = 0.3f;
constexpr float kMaxStarsAlpha = 0.6f;

}  // namespace

void StarCounter::Start() {
  current_ = ls_.GetStartingStars();
  const auto start = static_cast<float>(current_), end = static_cast<float>(ls_.GetCurrentStars());
  const float duration = (end - start) * kSecondsPerStar;
  ticker_ = TR_EaseOut(Vec4{start}, Vec4{end}, duration, kDelaySeconds, 2);
  iconScale_ = Transition::Still(Vec4{1});
  // Covers the delay, the count and the last pop: from 10 to 12 stars that is 0.45 + 0.8 + 0.3 =
  // 1.55 seconds.
  FrameManager::RequestFullFramerate(kDelaySeconds + duration + kPopSeconds);

  currentStars_ = &AddTextPart(Object(), "CurrentStars", std::to_string(current_),
                               OneLine(20, FontWeight::SemiBold, HorizontalAlign::Right),
                               {{-50, -15}, {-8, 15}});
  maxStars_ =
      &AddTextPart(Object(), "MaxStars", "/" + std::to_string(ls_.GetMaxStars()),
                   OneLine(15, FontWeight::Medium, HorizontalAlign::Left), {{-7, -17}, {26, 13}});
  container_ = &AddSpritePart(Object(), "Icon", Sprite::Named("icons/star_filled"),
                              Rect::Around({38, 0}, {24, 24}));
  OnThemeChanged(CurrentTheme());
}

void StarCounter::Update() {
  const int count = static_cast<int>(std::nearbyint(ticker_.GetVector().x));
  if (count != current_) iconScale_ = TR_EaseOut(Vec4{kPopScale}, Vec4{1}, kPopSeconds, 0, 1);
  container_->Object().SetScale(iconScale_.GetVector().x);
  // An unchanged count still goes on when a digit was hidden in the last frame, to show it now.
  if (count == current_ && !hidesLastDigit_) return;

  // A new place is made room for one frame before its digit shows.
  std::string digits = std::to_string(count);
  // Going from 9 to 10 first writes "1" and a transparent "0"; in the next frame the lengths are
  // equal and the full "10" is written.
  hidesLastDigit_ = digits.size() > std::to_string(current_).size();
  if (hidesLastDigit_) digits = digits.insert(digits.size() - 1, "<color=#00000000>") + "</color>";
  currentStars_->SetText(digits);
  current_ = count;
}

void StarCounter::OnThemeChanged(const Theme& theme) {
  // A theme change may come before Start. The icon is the last part made, so once it is set the
  // two texts exist as well.
  if (!container_) return;
  container_->SetColor(theme.clueText);
  currentStars_->SetColor(theme.clueText);
  maxStars_->SetColor(theme.clueText.WithAlpha(kMaxStarsAlpha));
}

}  // namespace lanternfold
