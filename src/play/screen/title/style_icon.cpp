/*
 * Works out which icons describe a puzzle's rules and lays them in a row. A constant table pairs
 * each icon key with the style or overlay that calls for it, and StyleIconKeys walks it from the
 * top, so table order is screen order. Start makes a child object of each key through AddIcon,
 * which also raises the count that GetNumIcons reports.
 */
#include "play/screen/title/style_icon.h"

#include <algorithm>
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "play/screen/screen_orders.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

// Icons stand one unit apart, so this leaves a gap of 0.2 between neighbours.
constexpr float kIconSize = 0.8f;

// An icon shows when the puzzle has the style, or a cell with the overlay, that its row names.
struct IconRule {
  std::string_view key;  // Also the name of its sprite.
  std::string_view style = {};
  std::string_view alsoStyle = {};  // Needed as well.
  std::string_view orStyle = {};    // Does as well.
  std::string_view overlay = {};

  bool Holds(const PuzzleGrid& puzzle) const {
    // An overlay decides alone; the style fields are not looked at.
    if (!overlay.empty()) return !puzzle.GetCellOverlays(overlay).empty();
    if (!orStyle.empty() && puzzle.HasStyleConstraint(orStyle)) return true;
    return puzzle.HasStyleConstraint(style) &&
           (alsoStyle.empty() || puzzle.HasStyleConstraint(alsoStyle));
  }
};

// A puzzle with both kropki and negative_kropki meets two rows, so it shows kropki_plus and
// kropki_minus side by side.
constexpr IconRule kIconRules[] = {
    {"irregular", "irregular"},
    {"non_consecutive", "non_consecutive"},
    {"killer", "killer"},
    {"sandwich", "sandwich"},
    {"knight_chess", "knight"},
    {"king_chess", "king"},
    {"queen_chess", "queen"},
    {"thermometer", "thermo"},
    {"arrow", "arrow"},
    {.key = "even", .overlay = "even"},
    {.key = "odd", .overlay = "odd"},
    {.key = "min", .overlay = "min"},
    {.key = "max", .overlay = "max"},
    {"kropki_plus", "kropki"},
    {.key = "kropki_minus", .style = "kropki", .alsoStyle = "negative_kropki"},
    {"xv_plus", "xv"},
    {.key = "xv_minus", .style = "xv", .alsoStyle = "negative_xv"},
    {"parity_kropki_plus", "parity_kropki"},
    {"battenburg", "battenburg"},
    {"german_whispers", "german_whispers"},
    {"entropic_lines", "entropic_lines"},
    {"renban", "renban"},
    {"palindrome", "palindrome"},
    {.key = "region_sum_lines", .style = "region_sum_lines", .orStyle = "equal_sum_lines"},
    {"between_lines", "between_lines"},
    {"ten_lines", "ten_lines"},
    {"modular_lines", "modular_lines"},
};

Sprite SpriteOf(std::string_view key) {
  const bool isKnown = std::any_of(std::begin(kIconRules), std::end(kIconRules),
                                   [&](const IconRule& rule) { return rule.key == key; });
  return Sprite::Named("StyleIcons/" + std::string(isKnown ? key : "blank"));
}

}  // namespace

std::vector<std::string_view> StyleIconKeys(const PuzzleGrid& puzzle) {
  // The views point at the table's literals, so they stay valid after the puzzle is gone.
  std::vector<std::string_view> keys;
  for (const IconRule& rule : kIconRules) {
    if (rule.Holds(puzzle)) keys.push_back(rule.key);
  }
  return keys;
}

void StyleIcon::Start() {
  // The count is passed by value before AddIcon raises it, so three icons land at x = 0, 1 and 2.
  for (std::string_view key : StyleIconKeys(Find<PlayCommands>()->GetPuzzle()))
    AddIcon(key, numIcons_);
}

void StyleIcon::AddIcon(std::string_view style, int offset) {
  // Counts calls, whatever offset the caller passes.
  ++numIcons_;
  Object()
      .AddChild(std::string(style))
      .SetPosition({static_cast<float>(offset), 0})
      .SetSize({kIconSize, kIconSize})
      .Add<SpriteRenderer>(SpriteOf(style), CurrentTheme().topMenuTools, ScreenOrder::kControls);
}

}  // namespace lanternfold
