#include "play/screen/title/pui_title_bar.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "play/play_commands.h"
#include "play/screen/screen_orders.h"
#include "play/screen/title/style_icon.h"
#include "progress/level_manager.h"
#include "services/orientation.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kLargestFont = 0.42f;
constexpr float kSmallestFont = 0.08f;
// A line may reach this far out of its box: only accents and descenders do, and the small lines
// of a phone's title bar gain a readable size by it.
constexpr float kOverhang = 0.02f;

// The whole seconds that the clock shows, or nothing while it is switched off.
std::optional<int> ShownSeconds(const PlayCommands& play) {
  if (SettingsManager::instance->timer == SettingsManager::Timer::Off) return std::nullopt;
  return play.GetElapsedWholeSeconds();
}

std::string TimerText(std::optional<int> seconds) {
  return seconds ? LevelManager::GetTimeAsString(*seconds) : "";
}

// The text changes once a second, and is made only then. A label starts empty, as when the clock
// is switched off.
void ShowTime(const PlayCommands& play, Text& label, std::optional<int>& shown) {
  const std::optional<int> seconds = ShownSeconds(play);
  if (seconds != std::exchange(shown, seconds)) label.SetText(TimerText(seconds));
}

// One line that shrinks to fit its box.
Text& AddLine(SceneObject& bar, const char* name, FontWeight weight, HorizontalAlign align) {
  const TextStyle style{.size = kLargestFont,
                        .weight = weight,
                        .horizontal = align,
                        .wraps = false,
                        .minSize = kSmallestFont,
                        .margins = Insets::Sides(0, -kOverhang)};
  return bar.AddChild(name).Add<Text>("", style, kBlack, ScreenOrder::kControls);
}

void Place(Text& text, Vec2 size, Vec2 position) {
  text.Object().SetSize(size).SetPosition(ToVec3(position));
}

std::string AuthorAfter(const LevelLaunch& launch, const char* prefix) {
  return launch.levelAuthor.empty() ? "" : prefix + EscapeTags(launch.levelAuthor);
}

}  // namespace

PUI_TitleBar& PUI_TitleBar::Build(SceneObject& object) {
  return object.Add<PUI_TitleBar>(Parts{
      .titleText = AddLine(object, "Title", FontWeight::SemiBold, HorizontalAlign::Left),
      .authorText = AddLine(object, "Author", FontWeight::Regular, HorizontalAlign::Left),
      .subTitleText = AddLine(object, "SubTitle", FontWeight::Regular, HorizontalAlign::Left),
      .timerText = AddLine(object, "Timer", FontWeight::Regular, HorizontalAlign::Right),
      .styleIcon = object.AddChild("StyleIcons").Add<StyleIcon>(),
  });
}

std::string PUI_TitleBar::GetTime() const { return TimerText(ShownSeconds(Manager())); }

void PUI_TitleBar::Update() {
  RepaintIfAsked();
  ShowTime(Manager(), parts_.timerText, shownSeconds_);
  Rest();
}

void PUI_TitleBar::Repaint() {
  IsLandscape() ? RepaintLandscape() : RepaintPortrait();
  parts_.subTitleText.SetText(EscapeTags(Manager().Launch().levelSubTitle));
  for (Text* text : Object().GetAllInChildren<Text>()) text->SetColor(CurrentTheme().topMenuTools);
}

void PUI_TitleBar::RepaintPortrait() {
  constexpr float kTimerWidth = 1.1f;
  const float width = GetWidth() - kTimerWidth, height = GetHeight(), x = -kTimerWidth / 2;
  Place(parts_.titleText, {width, 0.5f * height}, {x, 0.25f * height});
  Place(parts_.authorText, {width, 0.3f * height}, {x, -0.15f * height});
  Place(parts_.subTitleText, {width, 0.2f * height}, {x, -0.4f * height});
  Place(parts_.timerText, {kTimerWidth, 0.5f * height}, {width / 2, 0.25f * height});

  parts_.titleText.SetText(EscapeTags(Manager().Launch().levelTitle));
  parts_.authorText.SetText(AuthorAfter(Manager().Launch(), "by "));
  // A long title shrinks; the lines below it must not outgrow it.
  const float titleSize = parts_.titleText.CurrentLayout().fontSize;
  parts_.authorText.Set(&TextStyle::size, titleSize);
  parts_.subTitleText.Set(&TextStyle::size, titleSize);
  parts_.subTitleText.Set(&TextStyle::minSize, kSmallestFont);
  parts_.styleIcon.Object().SetScale(0);
}

void PUI_TitleBar::RepaintLandscape() {
  constexpr float kTimerWidth = 2, kIconSize = 0.4f, kGapAfterIcons = 0.1f;
  const float barWidth = GetWidth() - 2 * margin_;
  const float width = barWidth - kTimerWidth, height = GetHeight(), x = -kTimerWidth / 2;
  const float indent =
      static_cast<float>(parts_.styleIcon.GetNumIcons()) * kIconSize + kGapAfterIcons;
  Place(parts_.titleText, {width, 0.6f * height}, {x, 0.2f * height});
  Place(parts_.subTitleText, {width, 0.4f * height}, {x + indent, -0.3f * height});
  Place(parts_.timerText, {kTimerWidth, 0.6f * height}, {width / 2, 0.2f * height});

  parts_.titleText.SetText(EscapeTags(Manager().Launch().levelTitle) +
                           AuthorAfter(Manager().Launch(), " <size=50%>by "));
  parts_.authorText.SetText("");
  parts_.subTitleText.Set(&TextStyle::size, parts_.titleText.CurrentLayout().fontSize / 2);
  parts_.subTitleText.Set(&TextStyle::minSize, 0);
  parts_.styleIcon.Object().SetScale(kIconSize).SetPosition(
      {(kIconSize - barWidth) / 2, -0.3f * height});
}

std::string PuzzleTimer::GetTime() const { return TimerText(ShownSeconds(*manager_)); }

void PuzzleTimer::Start() {
  manager_ = Find<PlayCommands>();
  text_ = Object().Get<Text>();
  text_->SetColor(CurrentTheme().topMenuTools);
}

void PuzzleTimer::Update() {
  ShowTime(*manager_, *text_, shownSeconds_);
  Rest();
}

// A few times a second, so without a list where there is nothing to list: a scene has one title
// bar, and seldom a label of its own.
void WakeClocks() {
  if (auto* bar = Find<PUI_TitleBar>()) bar->Wake();
  if (!Find<PuzzleTimer>()) return;
  for (PuzzleTimer* timer : FindAll<PuzzleTimer>()) timer->Wake();
}

}  // namespace lanternfold
