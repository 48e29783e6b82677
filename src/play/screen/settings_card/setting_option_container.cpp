/*
 * Builds one row of options and moves a plate behind the chosen one. AddContents must come first,
 * because Initialize measures the texts it creates to place the options. DefaultOption must follow
 * Initialize, because the plate reads an option's position and text size at the moment of the
 * call. A press goes from the option to its container, whose virtual OnOptionSelected moves the
 * plate and lets a derived row do more.
 */
#include "play/screen/settings_card/setting_option_container.h"

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/text/text.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kRowMargin = 0.3f;
constexpr float kOptionPadding = 0.14f;
constexpr Vec2 kHighlightPadding{0.2f, 0.1f};
constexpr float kHighlightCornerRadius = 0.1f;
constexpr float kHighlightMoveDuration = 0.2f;
constexpr Vec4 kSlideOffset{0, 0.5f};

constexpr TextStyle kNameStyle{.size = 0.24f,
                               .weight = FontWeight::Medium,
                               .horizontal = HorizontalAlign::Left,
                               .wraps = false,
                               .margins = {.left = kRowMargin}};
constexpr TextStyle kOptionStyle{.size = 0.22f, .wraps = false};

Vec2 TextSize(const SettingOption& option) {
  return option.Object().Get<Text>()->CurrentLayout().size;
}

}  // namespace

void SettingOption::OnPointerDown() { container_.OnOptionSelected(*this); }

void SettingOptionHighlight::OnOptionSelected(const SettingOption& option) {
  MoveTo(option, kHighlightMoveDuration);
}

// Both transitions start from their present values, so a choice made during a move turns the plate
// toward the new option without a jump. The target is read once, here: an option that is placed
// again later does not pull the plate along.
void SettingOptionHighlight::MoveTo(const SettingOption& option, float duration) {
  const Vec2 size = TextSize(option) + kHighlightPadding;
  position_ = TR_EaseOut(position_.GetVector(), ToVec4(option.Object().Position()), duration);
  size_ = TR_EaseOut(size_.GetVector(), {size.x, size.y}, duration);
  FrameManager::RequestFullFramerate(duration);
}

void SettingOptionHighlight::Display(float duration, float delay) {
  FadeIn(CurrentTheme().combinationSum.WithAlpha(1), duration, delay);
}

void SettingOptionHighlight::Update() {
  SettingFader::Update();
  Object().SetPosition(position_.GetVector3()).SetSize(size_.GetVector3().XY());
}

void SettingOptionContainer::AddContents(std::string_view name,
                                         const std::vector<std::string_view>& optionTexts) {
  Object().SetSize({0, kHeight}).Add<Text>(std::string(name), kNameStyle, kClear);
  SceneObject& highlight = Object().AddChild("Highlight");
  highlight.Add<SpriteRenderer>(Sprite::Plate(kHighlightCornerRadius), kClear);
  highlight_ = &highlight.Add<SettingOptionHighlight>();
  for (std::string_view text : optionTexts) {
    SceneObject& option = Object().AddChild("Option");
    option.Add<Text>(std::string(text), kOptionStyle, kClear);
    option.Add<BoxCollider>();
    options_.push_back(&option.Add<SettingOption>(*this, static_cast<int>(options_.size()) + 1));
  }
}

void SettingOptionContainer::OnOptionSelected(const SettingOption& option) {
  // Closing the card destroys the plates at once, while the options stay until it has shrunk, so a
  // press in between finds no plate.
  if (highlight_) highlight_->OnOptionSelected(option);
}

// Works from the last option back to the first, so that the ids run from left to right. With a
// width of 8 the last option ends at 7.7; if its text is 1 wide, it starts at 7.7 - 1 - 0.28 =
// 6.42, where the option before it ends.
void SettingOptionContainer::Initialize(float width) {
  float right = width - kRowMargin;
  for (auto option = options_.rbegin(); option != options_.rend(); ++option) {
    const float left = right - TextSize(**option).x - 2 * kOptionPadding;
    (*option)->Object().Fill({{left, -kHeight / 2}, {right, kHeight / 2}});
    right = left;
  }
}

void SettingOptionContainer::DefaultOption(int id) {
  for (const SettingOption* option : options_) {
    if (option->id == id && highlight_) return highlight_->DefaultOption(*option);
  }
}

void SettingOptionContainer::Display(float duration, float delay) {
  SettingLabel::Display(duration, delay);
  positionOffset_ = TR_EaseOut(kSlideOffset, {}, duration, delay);
  for (SettingOption* option : options_) option->Display(duration, delay);
  if (highlight_) highlight_->Display(2 * duration, delay);
}

void SettingOptionContainer::Update() {
  SettingLabel::Update();
  // This position holds the slide alone. The row's place in the column is kept by its parent, so
  // writing here every frame does not disturb the layout.
  Object().SetPosition(positionOffset_.GetVector3());
}

}  // namespace lanternfold
