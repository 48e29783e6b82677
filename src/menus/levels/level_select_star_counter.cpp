/*
 * Draws the star and medal counts on a plate sized to fit them. ShowCounts rebuilds everything
 * from the viewer's totals, at the start and after a cloud sync. LineUp measures and places the
 * counts from the origin, and its result centres the row and sizes the plate.
 */
#include "menus/levels/level_select_star_counter.h"

#include <algorithm>
#include <vector>

#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_colors.h"
#include "menus/levels/list_header.h"
#include "menus/levels/medal_sprites.h"
#include "menus/scene_parts.h"

namespace lanternfold {
namespace {

constexpr float kTextSize = 0.355f;
constexpr float kRoomForTexts = 2.2f;
constexpr float kIconSize = 0.44f;
// Slightly less than the icon's size, so a picture reaches 0.01 past its room on either side.
constexpr float kIconRoom = 0.42f;
constexpr float kGapAfterStar = 0.07f;  // A medal's picture brings its own.
constexpr float kGapBetweenCounts = 0.16f;
constexpr float kPadding = 0.21f;

struct Count {
  SpriteRenderer& icon;
  Text& text;

  // Follows the text's present size, so it must be read again after the size changes.
  float TextWidth() const { return text.CurrentLayout().size.x; }
};

Count AddCount(SceneObject& row, Sprite icon, std::string text, Color ink) {
  Count count{AddSpritePart(row, "Icon", std::move(icon)),
              AddTextPart(row, "Count", std::move(text),
                          {.size = kTextSize, .weight = FontWeight::SemiBold, .wraps = false})};
  count.text.SetColor(ink);
  return count;
}

// Sets the counts in a row from the origin, with texts shrunk to their room. Returns its length.
float LineUp(const std::vector<Count>& counts) {
  float textWidth = 0;
  for (const Count& count : counts) textWidth += count.TextWidth();
  // Shrinks but does not enlarge: texts 2.75 wide in all get a factor of 0.8, while those within
  // 2.2 keep their size. Icons and gaps are not scaled.
  const float size = kTextSize * std::min(1.0f, kRoomForTexts / textWidth);
  float x = 0;
  for (const Count& count : counts) {
    // Set before the width is read below, so that the places fit the shrunk text.
    count.text.Set(&TextStyle::size, size);
    count.icon.Object().Fill(Rect::Around({x + kIconRoom / 2, 0}, {kIconSize, kIconSize}));
    const float textStart = x + kIconRoom + (&count == &counts.front() ? kGapAfterStar : 0);
    // A first text 1.0 wide starts at 0.49 and ends at 1.49, and the next icon's room begins at
    // 1.65.
    x = textStart + count.TextWidth();
    count.text.Object().Fill({{textStart, -kHeaderItemHeight / 2}, {x, kHeaderItemHeight / 2}});
    x += kGapBetweenCounts;
  }
  // Takes back the gap added after the last count.
  return x - kGapBetweenCounts;
}

}  // namespace

void LevelSelectStarCounter::OnResolutionChanged() { PlaceInHeader(Object(), HeaderSide::Left); }

void LevelSelectStarCounter::ShowCounts() {
  const ListColors colors = ListColors::Current();
  Object().DestroyChildren();
  SpriteRenderer& plate = AddSpritePart(Object(), "Plate", Sprite::Plate(kHeaderItemRadius));
  plate.SetColor(colors.panel);

  SceneObject& row = Object().AddChild("Counts");
  // The markup dims and shrinks the slash and the total. It runs to the end of the text, so it
  // needs no closing.
  const std::string stars = std::to_string(viewer_.GetCurrentStars()) + "<alpha=#99><size=80%> / " +
                            std::to_string(viewer_.GetMaxStars());
  std::vector counts{AddCount(row, Sprite::Named("icons/star_filled"), stars, colors.text)};
  // The star is tinted like the text; medals keep their pictures' own colours.
  counts.front().icon.SetColor(colors.text);
  if (viewer_.GetMaxMedals() > 0) {
    for (const auto& [medal, count] : {std::pair{Medal::Gold, viewer_.GetCurrentGoldMedals()},
                                       {Medal::Silver, viewer_.GetCurrentSilverMedals()},
                                       {Medal::Bronze, viewer_.GetCurrentBronzeMedals()}}) {
      counts.push_back(AddCount(row, MedalSprite(medal), std::to_string(count), colors.text));
    }
  }

  const float length = LineUp(counts);
  row.SetPosition({-length / 2, 0, 0});
  // The plate is made first but sized here, once the length is known: a row of 2 gives a plate of
  // 2.42.
  plate.Object().Fill(Object().SetSize({length + 2 * kPadding, kHeaderItemHeight}).Box());
  // The width may have changed, so the counter takes its place in the header again.
  OnResolutionChanged();
}

}  // namespace lanternfold
