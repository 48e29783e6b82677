/*
 * Fades the pieces of the settings card: each piece runs one colour transition and copies its
 * value onto its drawable every frame.
 */
#include "play/screen/settings_card/setting_label.h"

#include "engine/draw/drawable.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

void SettingFader::FadeIn(Color color, float duration, float delay) {
  color_ = TR_EaseOut(color.WithAlpha(0).ToVec4(), color.ToVec4(), duration, delay);
  FrameManager::RequestFullFramerate(delay + duration);
}

// Starts from the colour now on show, not from the full one, so a piece removed halfway through
// its fade-in goes out without a jump.
void SettingFader::Remove(float duration) {
  const Vec4 now = color_.GetVector();
  color_ = TR_EaseOut(now, Color::From(now).WithAlpha(0).ToVec4(), duration);
}

void SettingFader::OnCreated() { drawable_ = Object().Get<Drawable>(); }

void SettingFader::Update() { drawable_->SetColor(color_.GetColor()); }

void SettingLabel::Display(float duration, float delay) {
  FadeIn(CurrentTheme().combinationOuterText, duration, delay);
}

void SettingMenuTitle::Initialize(Vec2 cardSize) {
  Object().Fill({{0, cardSize.y - kHeight}, cardSize});
}

}  // namespace lanternfold
