/*
 * Runs one row of the win screen. SetTransition sets up a fade and wakes the component, Update
 * paints the opacity until the fade ends, and then the row rests. A row told to show also loads
 * its content by type, from the level's launch data, the elapsed time or the stored best time.
 */
#include "play/screen/win/win_screen_info.h"

#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "play/play_commands.h"
#include "play/screen/win/win_screen_rows.h"
#include "progress/level_manager.h"

namespace lanternfold {
namespace {

constexpr float kShownOpacity = 0.9f;
constexpr float kLeastActiveOpacity = 0.1f;

std::string BestTimeText() {
  const int seconds =
      LevelManager::instance->GetCompletionTime(Find<PlayCommands>()->Launch().levelName);
  // Zero or less counts as no time yet and shows dashes.
  return seconds > 0 ? LevelManager::GetTimeAsString(seconds) : "--:--";
}

}  // namespace

void WinScreenInfo::SetTransition(float duration, float opacity, float delay) {
  // Starts from the opacity reached so far, so a fade that interrupts another does not jump.
  opacity_ = TR_EaseOut(opacity_.GetVector(), {opacity}, duration, delay);
  Wake();
  if (opacity > kShownOpacity) UpdateInfo();
}

void WinScreenInfo::UpdateInfo() {
  // Texts are told apart by position: a time row has its label first and its value last, the
  // medals row gold first and silver last.
  const std::vector<Text*> texts = Object().GetAllInChildren<Text>();
  switch (type_) {
    case InfoType::Difficulty:
      return ShowStars();
    case InfoType::CurrentTime:
      return texts.back()->SetText(Find<PlayCommands>()->GetElapsedTimeString());
    case InfoType::BestTime:
      return texts.back()->SetText(BestTimeText());
    case InfoType::LevelTitle:
      return texts.front()->SetText(Find<PlayCommands>()->Launch().levelTitle + " complete!");
    case InfoType::Medals:
      texts.front()->SetText(
          LevelManager::GetTimeAsString(Find<PlayCommands>()->Launch().goldMedalTime));
      texts.back()->SetText(
          LevelManager::GetTimeAsString(Find<PlayCommands>()->Launch().silverMedalTime));
      return;
    case InfoType::Title:
    case InfoType::Button:
    case InfoType::Spacer:
      return;
  }
}

void WinScreenInfo::ShowStars() {
  // The row may be shown more than once, so old stars go before new ones are made.
  Object().DestroyChildren();
  for (int star = 0; star < Find<PlayCommands>()->Launch().difficulty; ++star)
    Instantiate(StarPrefab, Object());
}

// Between fades a row has nothing to do.
void WinScreenInfo::Update() {
  if (Object().Opacity() != opacity_.GetVector().x) Paint();
  if (opacity_.IsFinished()) Rest();
}

void WinScreenInfo::Paint() {
  const float opacity = opacity_.GetVector().x;
  Object().SetOpacity(opacity);
  for (auto* collider : Object().GetAllInChildren<BoxCollider>()) {
    // Keeps a faded row, such as the one with the button, from taking taps.
    collider->SetEnabled(opacity > kLeastActiveOpacity);
  }
}

}  // namespace lanternfold
