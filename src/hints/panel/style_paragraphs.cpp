/*
 * Builds the one-paragraph rules text for a style key. Each table row holds a title, up to three
 * rule phrases and an optional closing sentence; StyleParagraph scans the rows for the key, and
 * Listed joins the phrases into a single sentence. The phrase constants are shared between rows,
 * so a change to one rewords every style that lists it.
 */
#include "hints/panel/style_paragraphs.h"

#include <array>

namespace lanternfold {
namespace {

// These phrases are fragments, with a lower-case start and no final stop, because StyleParagraph
// sets them after "In addition, " and adds the stop itself.
constexpr char kNonConsecutive[] = "two directly adjacent cells cannot contain consecutive numbers";
constexpr char kCages[] =
    "the cells in each cage must sum up to the number in the top left corner of the cage and "
    "numbers cannot be repeated inside a cage";
constexpr char kKnight[] =
    "you cannot have the same number twice within a knight's move (2 over and 1 across in any "
    "direction)";
constexpr char kKing[] =
    "you cannot have the same number twice within a king's move (the 8 cells directly surrounding "
    "each cell)";
constexpr char kKnightOrKing[] =
    "you cannot have the same number twice within a knight's move (2 over and 1 across in any "
    "direction) or a king's move (the 8 cells directly surrounding each cell)";
// Differs from kKnightOrKing only by the second "within", so a change to the shared wording has to
// be made in both.
constexpr char kKnightOrWithinKing[] =
    "you cannot have the same number twice within a knight's move (2 over and 1 across in any "
    "direction) or within a king's move (the 8 cells directly surrounding each cell)";
constexpr char kQueen[] = "you cannot have 9 twice within a queen's move (along the diagonals)";
constexpr char kArrows[] =
    "the numbers along the shaft of each arrow must sum to the number at the base";
constexpr char kThermometers[] =
    "numbers must increase as they move along thermometers, starting at the bulb";
constexpr char kSandwich[] =
    "numbers outside each row and column correspond to the sum of the numbers between 1 and 9 in "
    "that row or column";
// Only the leading "the" sets this apart from kSandwich; `arrow_sandwich` is the row that uses it.
constexpr char kTheSandwich[] =
    "the numbers outside each row and column correspond to the sum of the numbers between 1 and 9 "
    "in that row or column";

struct StyleRules {
  std::string_view style;
  std::string_view title;
  // Filled from the front. Entries that a row leaves out are null, and a null marks the end of the
  // list.
  std::array<const char*, 3> rules;
  // A whole sentence with its own capital and stop, appended as it stands; when empty, nothing is
  // added.
  std::string_view closing;
  std::string_view verb = "have";
};

// The keys `nc_thermo_knight_king` and `nc_thermometer_knight_king` give the same paragraph, so
// both rows must be edited together to stay alike.
constexpr StyleRules kStyles[] = {
    {"arrow", "Arrow", {kArrows}},
    {"arrow_killer", "Arrow Killer", {kArrows, kCages}},
    {"arrow_king", "Arrow King", {kArrows, kKing}},
    {"arrow_knight", "Arrow Knight", {kArrows, kKnight}},
    {"arrow_sandwich", "Arrow Sandwich", {kArrows, kTheSandwich}},
    {"classic", "Classic", {}, "See the How to Play menu for tips and tricks.", "contain"},
    {"killer", "Killer", {kCages}},
    {"king_chess", "King", {kKing}},
    {"knight_chess", "Knight", {kKnight}},
    {"miracle", "Miracle", {kNonConsecutive, kKnightOrKing}},
    {"nc_arrow", "Non-Consecutive Arrow", {kArrows, kNonConsecutive}},
    {"nc_arrow_king", "Non-Consecutive Arrow King", {kArrows, kNonConsecutive, kKing}},
    {"nc_killer", "Non-Consecutive Killer", {kNonConsecutive, kCages}},
    {"nc_killer_knight", "Non-Consecutive Killer Knight", {kNonConsecutive, kCages, kKnight}},
    {"nc_killer_knight_king", "Miracle Killer", {kNonConsecutive, kCages, kKnightOrWithinKing}},
    {"nc_king", "Non-Consecutive King", {kNonConsecutive, kKing}},
    {"nc_knight", "Non-Consecutive Knight", {kNonConsecutive, kKnight}},
    {"nc_sandwich", "Non-Consecutive Sandwich", {kNonConsecutive, kSandwich}},
    {"nc_sandwich_king", "Non-Consecutive Sandwich King", {kNonConsecutive, kSandwich, kKing}},
    {"nc_thermo_knight_king",
     "Miracle Thermo",
     {kNonConsecutive, kThermometers, kKnightOrWithinKing}},
    {"nc_thermometer", "Non-Consecutive Thermo", {kNonConsecutive, kThermometers}},
    {"nc_thermometer_knight_king",
     "Miracle Thermo",
     {kNonConsecutive, kThermometers, kKnightOrWithinKing}},
    {"non_consecutive",
     "Non-Consecutive",
     {kNonConsecutive},
     "For example, if one cell contains a 5, the four neighboring cells cannot be 4 or 6."},
    {"pill_arrow",
     "Pill Arrow",
     {kArrows},
     "Pill arrows sum to the two-digit number in their base read left to right or top to bottom."},
    {"queen_chess", "Queen", {kQueen}},
    {"sandwich",
     "Sandwich",
     {},
     "The numbers outside each row and column correspond to the sum of the numbers between 1 and 9 "
     "in that row or column."},
    {"thermometer", "Thermometer", {kThermometers}},
};

// The first phrase must be present, since a std::string cannot be made from a null pointer; the
// caller tests for it.
std::string Listed(const std::array<const char*, 3>& rules) {
  const std::string first = rules[0];
  // A third phrase implies a second, so it is tested first. Semicolons keep the three apart, as
  // some phrases contain an "and" of their own.
  if (rules[2]) return first + "; " + rules[1] + "; and " + rules[2];
  return rules[1] ? first + " and " + rules[1] : first;
}

}  // namespace

std::optional<std::string> StyleParagraph(std::string_view style) {
  for (const StyleRules& row : kStyles) {
    if (row.style != style) continue;
    std::string text = "In " + std::string(row.title) + " Sudoku, every row, column and box must " +
                       std::string(row.verb) + " all numbers from 1 to 9 exactly once.";
    // `nc_king` has two phrases, which are joined by " and "; `classic` and `sandwich` have none
    // and go straight to their closing sentence.
    if (row.rules[0]) text += " In addition, " + Listed(row.rules) + ".";
    if (!row.closing.empty()) text += " " + std::string(row.closing);
    return text;
  }
  return std::nullopt;
}

}  // namespace lanternfold
