/*
 * Grows a card to its target size, fades a column of settings in on it and shrinks it away again,
 * with the puzzle paused meanwhile. The card keeps two sizes: size_ jumps to the target and is
 * what the column is laid out for, while sizeTransition_ follows and is what the object gets each
 * frame. Closing starts in Remove and finishes in EndOnceShrunk, which destroys the card and
 * resumes play.
 */
#include "play/screen/settings_card/settings_container.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "play/play_commands.h"
#include "play/screen/screen_orders.h"
#include "play/screen/settings_card/setting_rows.h"
#include "services/frame_manager.h"
#include "services/theme/themed.h"
#include "support/random.h"

namespace lanternfold {
namespace {

constexpr Vec2 kGameplaySettingsSize{8, 6};
constexpr float kCardCornerRadius = 0.2f;
constexpr float kCardOutline = 0.03f;
constexpr float kResizeDuration = 0.4f;
constexpr float kFadeOutDuration = 0.1f;

constexpr float kFadeInDelay = 0.33f;
constexpr float kTitleFadeDuration = 0.15f;
constexpr float kRowFadeDuration = 0.3f;
constexpr float kRowStagger = 0.15f;

float RandomSide() { return Lerp(1.0f, 4.0f, SharedRandom().Value()); }

}  // namespace

void SettingMenuContainer::Start() {
  Initialize();
  Display(kFadeInDelay);
}

void SettingMenuContainer::Initialize() { StartRoutine(LayOut()); }

Routine SettingMenuContainer::LayOut() {
  // The target size is set after the card is built but in the same frame, so reading it any
  // earlier could still give zero.
  co_await Wait::EndOfFrame();
  const Vec2 card = Object().GetInParents<SettingsContainer>()->TargetSize();
  // The column measures from the card's bottom-left corner.
  Object().SetPosition(ToVec3(-card / 2));
  title_.Initialize(card);
  float top = card.y - SettingMenuTitle::kHeight;
  for (SettingOptionContainer* row : optionContainers_) {
    // The holder marks the row's middle, as the option boxes reach half a height up and down from
    // it. On a card 6 high the first row sits at 4.7 and the second at 4.1.
    row->Object().Parent()->SetPosition({0, top - SettingOptionContainer::kHeight / 2});
    row->Initialize(card.x);
    top -= SettingOptionContainer::kHeight;
  }
}

void SettingMenuContainer::Display(float delay) {
  title_.Display(kTitleFadeDuration, delay);
  for (SettingOptionContainer* row : optionContainers_) {
    // Raised before use, so that even the first row follows the title. With a delay of 0.33 the
    // title starts at 0.33, the first row at 0.48 and the eighth at 1.53.
    delay += kRowStagger;
    row->Display(kRowFadeDuration, delay);
  }
}

void SettingMenuContainer::Remove(float duration) {
  // The title, rows, options and plates all derive from SettingFader, so one search reaches them
  // all.
  for (SettingFader* piece : Object().GetAllInChildren<SettingFader>()) piece->Remove(duration);
}

SettingsContainer& SettingsContainer::Build(SceneObject& object) {
  object.SetSize({}).SetLayerOrder(ScreenOrder::kSettingsCard);
  object.Add<SpriteRenderer>(Sprite::Plate(kCardCornerRadius));
  KeepThemed(object.Add<SpriteRenderer>(Sprite::Frame(kCardOutline, kCardCornerRadius)),
             &Theme::outline);
  object.Add<BoxCollider>();
  auto& card = object.Add<SettingsContainer>();

  SceneObject& column = object.AddChild("Column");
  SceneObject& title = column.AddChild("Title");
  title.Add<Text>("Gameplay Settings", TextStyle{.size = 0.38f, .weight = FontWeight::SemiBold},
                  kClear);
  column.Add<SettingMenuContainer>(title.Add<SettingMenuTitle>(), AddSettingRows(column));
  return card;
}

void SettingsContainer::SetSize(float width, float height, float duration) {
  size_ = {width, height};
  // Starts from the size reached so far, so a new target given during a resize takes over
  // smoothly.
  sizeTransition_ = TR_EaseOut(sizeTransition_.GetVector(), {width, height}, duration);
  FrameManager::RequestFullFramerate(duration);
  Object().Get<SpriteRenderer>()->SetColor(CurrentTheme().combinationOuterContainer);
}

// The other side keeps its target, not the size reached so far, so SetWidth and SetHeight can be
// called one after the other and both take effect.
void SettingsContainer::SetWidth(float width) { SetSize(width, size_.y, kResizeDuration); }

void SettingsContainer::SetHeight(float height) { SetSize(size_.x, height, kResizeDuration); }

void SettingsContainer::LoadGameplaySettings() {
  SetSize(kGameplaySettingsSize.x, kGameplaySettingsSize.y, kResizeDuration);
}

void SettingsContainer::Remove() {
  // The texts take 0.1 to fade and the card 0.4 to shrink, so they are gone well before it closes
  // over them.
  Object().GetInChildren<SettingMenuContainer>()->Remove(kFadeOutDuration);
  SetSize(0, 0, kResizeDuration);
  StartRoutine(EndOnceShrunk());
  for (auto* highlight : Object().GetAllInChildren<SettingOptionHighlight>()) {
    highlight->Object().Destroy();
  }
}

Routine SettingsContainer::EndOnceShrunk() {
  // Must last as long as the resize that Remove starts; a shorter wait would cut the shrinking
  // off.
  co_await Wait::Seconds(kResizeDuration);
  Object().Destroy();
  Find<PlayCommands>()->PausePuzzle(false);
}

// The matching resume is in EndOnceShrunk, so a card has to be closed through Remove for play to
// go on.
void SettingsContainer::Start() { Find<PlayCommands>()->PausePuzzle(true); }

void SettingsContainer::Update() {
  Object().SetSize(sizeTransition_.GetVector3().XY());
  if (Input::WasPressed(Key::T)) SetSize(RandomSide(), RandomSide(), kResizeDuration);
  if (Input::WasPressed(Key::Escape)) Remove();
}

}  // namespace lanternfold
