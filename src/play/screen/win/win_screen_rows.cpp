/*
 * Builds the win screen's column as a stack of rows, each tagged with the InfoType that tells its
 * WinScreenInfo what to load. Labels are written here, while changing texts start empty and are
 * later found as the first or last text of their row, so the order in which texts are added
 * matters. WinScreenContainer sets the row heights afterwards, except for the difficulty row,
 * which has a fixed one.
 */
#include "play/screen/win/win_screen_rows.h"

#include <algorithm>
#include <utility>

#include "engine/layout/anchors.h"
#include "engine/layout/stack_layout.h"
#include "engine/widgets/button.h"
#include "play/screen/win/win_row_heights.h"
#include "play/screen/win/win_screen_info.h"

namespace lanternfold {
namespace {

using InfoType = WinScreenInfo::InfoType;

constexpr Color kLanternLight = Color::Hex(0xF2B84B);
constexpr Color kQuietText = Color::Hex(0xB9BED0);
constexpr Color kButtonText = Color::Bytes(50, 50, 50);

constexpr float kStarSize = 24, kStarGap = 6;
// The floor for every fitted text, whatever size its style asks for.
constexpr float kSmallestFont = 9;
constexpr float kTableWidth = 250;

// Every row is made here, so that FadeRows finds a WinScreenInfo on it; a row without one would
// take no part in the fades.
SceneObject& AddRow(SceneObject& column, const char* name, InfoType type) {
  SceneObject& row = column.AddChild(name);
  row.Add<WinScreenInfo>(type);
  return row;
}

// A text that fills its parent and shrinks with it.
Text& AddFittedText(SceneObject& parent, const char* text, TextStyle style, Color color) {
  // The style is a copy, so the caller's own is untouched.
  style.minSize = kSmallestFont;
  SceneObject& object = parent.AddChild("Text");
  object.Add<Anchors>();
  return object.Add<Text>(text, style, color);
}

// The middle of a row, no wider than the table of times.
SceneObject& AddTableCell(SceneObject& row) {
  SceneObject& cell = row.AddChild("Cell");
  cell.Add<Anchors>(Insets::Sides(12, 0)).maxSize.x = kTableWidth;
  return cell;
}

SceneObject& AddTitleRow(SceneObject& column) {
  SceneObject& row = AddRow(column, "Title", InfoType::Title);
  AddFittedText(row, "Solved!", {.size = 46, .weight = FontWeight::Bold}, kLanternLight);
  return row;
}

SceneObject& AddLevelTitleRow(SceneObject& column) {
  SceneObject& row = AddRow(column, "LevelTitle", InfoType::LevelTitle);
  // Filled in by UpdateInfo with the level's title, which is shown as written because tags are not
  // read.
  AddFittedText(row, "",
                {.size = 22,
                 .weight = FontWeight::Medium,
                 .margins = Insets::Sides(8, 6),
                 .readsTags = false},
                kWhite);
  return row;
}

SceneObject& AddDifficultyRow(SceneObject& column) {
  SceneObject& row = AddRow(column, "Difficulty", InfoType::Difficulty);
  // WinRowHeights::For subtracts this same constant, and Initialize sets no height for this row.
  row.SetHeight(WinRowHeights::kDifficulty);
  row.Add<CustomLayout>([](SceneObject& stars) {
    const std::vector<SceneObject*> all = stars.Children();
    const auto count = static_cast<float>(all.size());
    // Stars move closer when the row is narrow: five stars in a width of 100 get a step of 20
    // instead of 30. The lower bound of 1 avoids dividing by zero when there are no stars.
    const float step = std::min(kStarSize + kStarGap, stars.Size().x / std::max(count, 1.0f));
    // Centres the stars on the row's origin: five with a step of 20 run from -40 to 40.
    float x = -step * (count - 1) / 2;
    for (SceneObject* star : all) {
      // Uses x for this star and moves it on for the next. The scale shrinks star and gap alike,
      // to two thirds when the step is 20.
      star->SetPosition({std::exchange(x, x + step), 0}).SetScale(step / (kStarSize + kStarGap));
    }
  });
  return row;
}

SceneObject& AddTimeRow(SceneObject& column, const char* label, InfoType type) {
  SceneObject& row = AddRow(column, label, type);
  SceneObject& cell = AddTableCell(row);
  AddFittedText(cell, label, {.size = 19, .horizontal = HorizontalAlign::Left}, kQuietText);
  // Must stay the last text in the row, since UpdateInfo writes the time there.
  AddFittedText(cell, "",
                {.size = 26, .weight = FontWeight::SemiBold, .horizontal = HorizontalAlign::Right},
                kWhite);
  return row;
}

SceneObject& AddMedalsRow(SceneObject& column) {
  constexpr float kMedalSize = 30, kTimeWidth = 76;
  SceneObject& row = AddRow(column, "Medals", InfoType::Medals);
  row.Add<StackLayout>(StackLayout::Options{.axis = Axis::Horizontal,
                                            .spacing = 8,
                                            .along = StackLayout::Align::Center,
                                            .across = StackLayout::CrossAlign::Center});
  // Gold has to come first: UpdateInfo puts the gold time in the first text and the silver time in
  // the last.
  for (const char* medal : {"medals/gold", "medals/silver"}) {
    row.AddChild("Medal")
        .SetSize({kMedalSize, kMedalSize})
        .Add<SpriteRenderer>(Sprite::Named(medal));
    SceneObject& time = row.AddChild("Time").SetSize({kTimeWidth, kMedalSize});
    AddFittedText(time, "", {.size = 19, .horizontal = HorizontalAlign::Left, .wraps = false},
                  kQuietText);
  }
  return row;
}

SceneObject& AddButtonRow(SceneObject& column, std::function<void()> onContinue) {
  constexpr float kCornerRadius = 10;
  SceneObject& row = AddRow(column, "Button", InfoType::Button);
  SceneObject& cell = AddTableCell(row);
  auto& button = cell.Add<Button>(std::move(onContinue));
  // The button is given pointers to its plate and label, which live on the same cell or below it.
  button.plate = &cell.Add<SpriteRenderer>(Sprite::Plate(kCornerRadius), kLanternLight);
  button.label = &AddFittedText(
      cell, "Continue", {.size = 20, .weight = FontWeight::SemiBold, .margins = Insets::All(5)},
      kButtonText);
  return row;
}

}  // namespace

WinScreenRows WinScreenRows::Build(SceneObject& column, std::function<void()> onContinue) {
  column.Add<StackLayout>(StackLayout::Options{});
  // Braced initialisers run from left to right, so the rows join the column in this order, which
  // is also their order from top to bottom. Moving a member of WinScreenRows means moving its line
  // here too.
  return {.title = AddTitleRow(column),
          .levelTitle = AddLevelTitleRow(column),
          .difficulty = AddDifficultyRow(column),
          .time = AddTimeRow(column, "Time", InfoType::CurrentTime),
          .bestTime = AddTimeRow(column, "Best Time", InfoType::BestTime),
          .medalTimes = &AddMedalsRow(column),
          .spacer = AddRow(column, "Spacer", InfoType::Spacer),
          .button = AddButtonRow(column, std::move(onContinue))};
}

// ShowStars makes one of these for each point of difficulty; the row's layout then places and
// scales it.
void StarPrefab(SceneObject& object) {
  object.SetSize({kStarSize, kStarSize});
  object.Add<SpriteRenderer>(Sprite::Named("icons/star_filled"), kLanternLight);
}

}  // namespace lanternfold
