/*
 * Turns a puzzle's constraints, overlays and cages into the rule paragraphs of the intro page.
 * RuleParagraphs walks kParagraphs in order, asks each row whether it applies, and joins its
 * heading to a body that FilledIn has completed. The small tests before the table settle what one
 * key cannot: names that contain each other, and paragraphs that cover several constraints at
 * once. Rows know nothing of each other, so two paragraphs that must not appear together are kept
 * apart by their tests alone. The code keeps no state and leaves the puzzle unchanged.
 */
#include "hints/panel/rule_paragraphs.h"

#include <algorithm>
#include <variant>

#include "model/puzzle/puzzle_grid.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using Puzzle = const PuzzleGrid&;

// Asks about the styles of this puzzle. HasApartFrom also uses the form of HasStyleConstraint that
// takes a style's text as its second argument.
bool Has(Puzzle puzzle, std::string_view key) { return puzzle.HasStyleConstraint(key); }

// The style table matches by word, so "serial_killer" would pass for a killer.
bool HasApartFrom(Puzzle puzzle, std::string_view key, std::string_view lookalike) {
  // Held in a local so that begin and end below belong to the same list.
  const std::vector<std::string> styles = puzzle.GetVariants();
  // The plain test must pass first, so the search after it can only narrow the answer. One style
  // that still matches without the lookalike is then enough.
  return Has(puzzle, key) &&
         std::any_of(styles.begin(), styles.end(), [&](const std::string& style) {
           // Cuts the lookalike out and looks for the key in what is left. A style "serial_killer"
           // loses the whole word and no longer counts as a killer, while a separate style
           // "killer" is untouched and does. Lower case comes first because the lookalikes are
           // written that way.
           return PuzzleGrid::HasStyleConstraint(key, ReplaceAll(ToLower(style), lookalike, ""));
         });
}

// The Irregular and Mean Mini paragraphs state their own rule for rows and columns, so Classic
// steps aside for either. For Mean Mini it would also be false, since the digits there are six out
// of 1 to 9 and not 1 to the grid size.
bool IsClassic(Puzzle p) { return !Has(p, "irregular") && !Has(p, "mean_mini"); }
// The two paragraphs contradict each other: Killer forbids a repeated digit in a cage, and Serial
// Killer demands at least one. A puzzle with only serial cages must not show both.
bool IsKiller(Puzzle p) { return HasApartFrom(p, "killer", "serial_killer"); }
// Kept apart for the same reason: a palindrome matches in every pair, an almost palindrome fails
// in exactly one.
bool IsPalindrome(Puzzle p) { return HasApartFrom(p, "palindrome", "almost_palindrome"); }

// Two spellings of the key stand for the same constraint.
bool IsSlow(Puzzle p) { return Has(p, "slow_thermo") || Has(p, "slow_thermometer"); }
// Used only to choose among the thermometer paragraphs. Sequence lines have a paragraph of their
// own about red lines, and must not turn the plain thermometers of the same puzzle into sequence
// thermometers.
bool IsSequence(Puzzle p) { return HasApartFrom(p, "sequence", "sequence_lines"); }
// This test and the next two divide the puzzles that have "thermometer", so that exactly one of
// them holds. Slow goes before sequence and sequence before plain: with both "slow_thermo" and
// "sequence" set, only the slow paragraph appears. Without "thermometer" none does, whatever else
// is set.
bool IsSlowThermo(Puzzle p) { return Has(p, "thermometer") && IsSlow(p); }
bool IsSequenceThermo(Puzzle p) { return Has(p, "thermometer") && !IsSlow(p) && IsSequence(p); }
// What the other two leave over. A further kind of thermometer would have to be excluded here too,
// or its puzzles would show two paragraphs.
bool IsPlainThermo(Puzzle p) { return Has(p, "thermometer") && !IsSlow(p) && !IsSequence(p); }

// Goes by the puzzle's cell overlays, not by its styles, so these paragraphs need no style key.
// One overlay of the kind is enough.
bool HasOverlay(Puzzle p, std::string_view kind) { return !p.GetCellOverlays(kind).empty(); }
// One paragraph explains both marks, so a puzzle with squares alone still reads about circles.
bool HasEvenOrOdd(Puzzle p) { return HasOverlay(p, "even") || HasOverlay(p, "odd"); }
bool HasMinOrMax(Puzzle p) { return HasOverlay(p, "min") || HasOverlay(p, "max"); }

// Dots and letters that are alike in this share one paragraph, under the name Domino.
enum class Given { None, Some, All };

// None when the key is not found, whatever the partial key says. Some needs both keys, and All
// needs the key without the partial one. The difference matters to a solver: only under All does a
// missing mark rule something out.
Given Marks(Puzzle p, std::string_view key, std::string_view partialKey) {
  return !Has(p, key) ? Given::None : Has(p, partialKey) ? Given::Some : Given::All;
}
Given Dots(Puzzle p) { return Marks(p, "kropki", "partial_kropki"); }
Given Letters(Puzzle p) { return Marks(p, "xv", "partial_xv"); }

// The six tests from here on sort the combinations of dots and letters. When both are All or both
// are Some, one Domino paragraph covers them; otherwise each kind that is present gets its own.
// All dots with some letters, for example, give Full Kropki and Partial XV.
bool IsFullDomino(Puzzle p) { return Dots(p) == Given::All && Letters(p) == Given::All; }
bool IsPartialDomino(Puzzle p) { return Dots(p) == Given::Some && Letters(p) == Given::Some; }
// Leaves out only the case that Full Domino covers. With partial letters or none, the dots still
// need this paragraph.
bool IsFullKropki(Puzzle p) { return Dots(p) == Given::All && Letters(p) != Given::All; }
bool IsFullXV(Puzzle p) { return Letters(p) == Given::All && Dots(p) != Given::All; }
// The mirror of the test above for partial marks: partial dots would make it a Partial Domino,
// while full dots or none leave the letters on their own.
bool IsPartialXV(Puzzle p) { return Letters(p) == Given::Some && Dots(p) != Given::Some; }
bool IsPartialKropki(Puzzle p) {
  // The custom string silences this paragraph alone. Partial Domino does not ask for it, so a
  // puzzle with partial dots and partial letters explains its dots even when the string is set.
  return Dots(p) == Given::Some && Letters(p) != Given::Some &&
         !p.HasCustomString("hidePartialKropkiRule");
}
// Adds to the XV or Domino paragraph and does not replace it, since it explains only the colors.
// Either key will do, because the colors are the same for full and partial marks.
bool HasXVUnderFog(Puzzle p) { return (Has(p, "xv") || Has(p, "partial_xv")) && Has(p, "fog"); }

// A row of the table: when it appears and what it says. It holds only pointers and views, and the
// table fills them with literals and functions, which last as long as the program. That lets the
// table be constexpr, and it means that a row must not be given text from a temporary string.
struct RuleParagraph {
  // A literal in the table selects the first alternative and a function name the second, so a row
  // that depends on one key needs no function of its own.
  std::variant<const char*, bool (*)(Puzzle)> test;  // A style constraint, or a test of its own.
  // Carries its own markup and colon, but no space at the end; RuleParagraphs adds that.
  std::string_view heading;
  // FilledIn knows {size}, {box} and {if given}. Other words in braces would reach the page as
  // they are written.
  std::string_view body;  // Words in braces are filled in.

  bool AppliesTo(Puzzle puzzle) const {
    // get_if returns null when the row holds a function, so the pointer also tells which kind of
    // test this is.
    const auto* const key = std::get_if<const char*>(&test);
    // With only two alternatives, a null key means that the function is there, so std::get does
    // not throw.
    return key ? Has(puzzle, *key) : std::get<1>(test)(puzzle);
  }
};

// In the order in which they are shown.
constexpr RuleParagraph kParagraphs[] = {
    {"fog", "<b>Fog of War:</b>", "Correctly placed digits clear the fog around them."},
    {IsClassic, "<b>Classic:</b>",
     "Every row, column and box must have all numbers from 1 to {size} exactly once."},
    {"irregular", "<b>Irregular:</b>",
     "Every row, column and region must have all numbers from 1 to {size} exactly once. Regions "
     "are irregularly shaped rather than {box}."},
    {"mean_mini", "<b>Mean Mini:</b>",
     "The grid contains six unique digits from 1 to 9. Determine which six digits are used so that "
     "no digit repeats in any row, column or box."},
    {"quill_worm_glow_cell", "<b>Glow Cell:</b>",
     "The boxes are numbered 1 to 6 in reading order. A cell whose digit equals the number of its "
     "box takes the value of the glow digit, shown in the yellow circle. No two puzzles of the "
     "same picture series share a glow digit."},
    {"sandwich", "<b>Sandwich:</b>",
     "The numbers outside each row and column correspond to the sum of the numbers between 1 and 9 "
     "in that row or column."},
    {"knight", "<b>Knight:</b>",
     "The same number cannot appear twice within a knight's move (2 over and 1 across in any "
     "direction)."},
    {"king", "<b>King:</b>",
     "The same number cannot appear twice within a king's move (the 8 cells directly surrounding "
     "each cell)."},
    {IsSlowThermo, "<b>Slow Thermometer:</b>",
     "Digits along a thermometer may either increase or stay the same, starting at the round bulb. "
     "For instance, 3 4 4 5 7 8 8 is a valid thermometer."},
    {IsSequenceThermo, "<b>Sequence Thermometer:</b>",
     "Digits along thermometers must increase from the bulb to the tip. Digits must increase in an "
     "evenly spaced sequence, such as 1 3 5 or 2 5 8."},
    {IsPlainThermo, "<b>Thermometer:</b>",
     "Numbers must increase as they move along thermometers, starting at the bulb."},
    {"non_consecutive", "<b>Non-Consecutive:</b>",
     "Two directly adjacent cells cannot contain consecutive numbers. For example, if one cell "
     "contains a 5, the four neighboring cells cannot be 4 or 6."},
    {"battenburg", "<b>Battenburg:</b>",
     "A checkerboard dot marks a 2x2 square whose top-left and bottom-right digits are both odd or "
     "both even, and whose other two digits have the opposite parity. <b>All possible dots are "
     "marked.</b>"},
    {IsKiller, "<b>Killer:</b>",
     "The cells in each cage must sum up to the number in the top left corner of the cage {if "
     "given}and numbers cannot be repeated inside a cage."},
    {"arrow", "<b>Arrow:</b>",
     "The numbers along the shaft of each arrow must sum to the number at the base."},
    {"pill_arrow", "<b>Pill Arrow:</b>",
     "Pill arrows sum to the two-digit or three-digit number in their base read left to right or "
     "top to bottom."},
    {HasEvenOrOdd, "<b>Even and Odd</b>:",
     "Cells containing a square must be even and cells containing a circle must be odd."},
    {HasMinOrMax, "<b>Min and Max</b>:",
     "A cell with four arrows pointing in must be smaller than all of its neighbors. A cell with "
     "four arrows pointing out must be larger than all of its neighbors."},
    {IsFullDomino, "<b>Full Domino</b>:",
     "A white dot joins two consecutive digits. A black dot joins a digit and its double. An X "
     "joins two digits that sum to 10, and a V two that sum to 5. The dot between 1 and 2 may be "
     "white or black, and the mark between 2 and 3 may be a white dot or a V. <b>All possible "
     "dots, X's and V's are given.</b>"},
    {IsPartialDomino, "<b>Partial Domino</b>:",
     "A white dot joins two consecutive digits. A black dot joins a digit and its double. An X "
     "joins two digits that sum to 10, and a V two that sum to 5. <b>Not all possible dots, X's "
     "and V's are given.</b>"},
    {IsFullKropki, "<b>Full Kropki</b>:",
     "A white dot joins two consecutive digits. A black dot joins a digit and its double. The dot "
     "between 1 and 2 may be white or black. <b>All possible dots are given.</b>"},
    {IsPartialKropki, "<b>Partial Kropki</b>:",
     "A white dot joins two consecutive digits. A black dot joins a digit and its double. <b>Not "
     "all possible dots are given.</b>"},
    {IsFullXV, "<b>Full XV</b>:",
     "An X between two cells indicates that the cells sum to 10. A V between two cells indicates "
     "that the cells sum to 5. <b>All possible X's and V's are given.</b>"},
    {IsPartialXV, "<b>Partial XV</b>:",
     "An X between two cells indicates that the cells sum to 10. A V between two cells indicates "
     "that the cells sum to 5. <b>Not all possible X's and V's are given.</b>"},
    {HasXVUnderFog, "<b>Fog XV Note</b>:",
     "For clarity, X's have a blue background and V's have a red background."},
    {"partial_parity_kropki", "<b>Partial Parity Kropki</b>:",
     "Digits joined by a black diamond are both odd or both even. Digits joined by a white diamond "
     "are one of each. <b>Not all possible diamonds are given.</b>"},
    {"little_killer", "<b>Little Killer</b>:",
     "Digits along a marked diagonal must sum to the value given. Digits may repeat along a "
     "diagonal as long as they follow Sudoku rules."},
    {"german_whispers",
     "<b>German Whispers</b>:", "Adjacent digits along a green line must differ by at least 5."},
    {"dutch_whispers",
     "<b>Dutch Whispers</b>:", "Adjacent digits along an orange line must differ by at least 4."},
    {"entropic_lines", "<b>Entropic Lines</b>:",
     "Any group of three consecutive digits along an orange line must include one low (123), one "
     "medium (456) and one high (789) digit."},
    {"renban", "<b>Renban</b>:",
     "Digits along a purple line must form a consecutive group, but they may appear in any order "
     "along the line."},
    {"diagonal", "<b>Diagonals</b>:", "Digits cannot repeat along the diagonal lines."},
    {"trio", "<b>Trio</b>:",
     "Orange circles indicate the digits 1, 2, and 3. Blue squares indicate the digits 4, 5, and "
     "6."},
    {"clone",
     "<b>Clone</b>:", "All shaded regions contain exactly the same digits in the same order."},
    {"clone_difference", "<b>Clone Difference</b>:",
     "All shaded regions contain digits that differ by exactly 1 in the same order."},
    {"extra_regions",
     "<b>Extra Regions</b>:", "Each shaded region contains the digits from 1 to {size} once each."},
    {"first_seen_odd_even", "<b>First Seen Odd/Even</b>:",
     "An odd clue outside a row or column is the first odd digit seen from that side. An even clue "
     "is the first even digit."},
    {"ordered_distances", "<b>Ordered Distances</b>:",
     "A clue of the form x-y z beside a row or column means that the digit y stands exactly z "
     "steps after the digit x, in that order. For example, 3-8 2 means that the 8 comes two cells "
     "after the 3."},
    {"quadruple", "<b>Quadruple</b>:",
     "Digits shown in a white circle must appear at least once in the four cells surrounding that "
     "circle."},
    {"cage_range", "<b>Cage Range</b>:",
     "Digits do not repeat in a cage. The smallest digit of each cage is marked with a blue "
     "less-than sign, and the largest with a red plus sign."},
    {"between_lines", "<b>Between Lines</b>:",
     "Digits along a line bookended with circles must have values in between the values of the "
     "digits in the circles on either end of the line."},
    {"almost_palindrome", "<b>Almost Palindrome</b>:",
     "Each line reads the same forwards and backwards, except for exactly one pair of digits that "
     "do not match."},
    {IsPalindrome, "<b>Palindrome</b>:",
     "Each gray line is a palindrome: the same digits appear along the line in the same order when "
     "read forward or backwards."},
    {"fortress", "<b>Fortress</b>:",
     "If a shaded cell with arrows facing out and an unshaded cell are adjacent, the digit in the "
     "shaded cell must be larger."},
    {"moat", "<b>Moat</b>:",
     "If a shaded cell with arrows facing in and an unshaded cell are adjacent, the digit in the "
     "shaded cell must be smaller."},
    {"round_off", "<b>Round Off</b>:",
     "The two digit number in a cage, when rounded to the nearest 10, must result in the value "
     "written in the cage. 5s round up."},
    {"coast_to_coast", "<b>Coast to Coast</b>:",
     "Whenever two digits are given outside the grid, they must appear in mirrored positions (in "
     "either order) in the first and last three cells of that row."},
    {"position", "<b>Position</b>:",
     "Digits outside the grid indicate the position of the largest digit among the first three "
     "digits in the corresponding direction."},
    {"159", "<b>159</b>:",
     "A digit X in column 1 means that the 1 in that row is placed in column X, and similarly for "
     "column 5 (placing the 5) and column 9 (placing the 9)."},
    {"even_sandwich", "<b>Even Sandwich</b>:",
     "A digit outside the grid must be directly between two even digits in the corresponding "
     "row/column (no negative constraint)."},
    {"quadruple_max", "<b>Quadruple Max</b>:",
     "A digit in a circle indicates the largest of the four digits placed around that circle."},
    {"x_sums", "<b>X-Sums</b>:",
     "A clue outside the grid indicates the sum of the first X digits in the corresponding "
     "direction, where X is the first of those digits."},
    {"next_to_nine", "<b>Next to Nine</b>:",
     "Clues outside the grid indicate ALL digits that are adjacent to the 9 in the corresponding "
     "row or column."},
    {"ratio", "<b>Ratio</b>:",
     "Digits in cells connected by black dots must have the ratio given in the dot."},
    {"difference", "<b>Difference</b>:",
     "Digits in cells connected by white dots must have the difference given in the dot."},
    {"zone", "<b>Zone</b>:", "Each cage must contain all of the indicated digits."},
    {"slot_machine", "<b>Slot Machine</b>:",
     "The digits in all three gray columns appear in the same order from top to bottom (the "
     "sequence wraps back around to the top when you reach the bottom of a column.)"},
    {"outside", "<b>Outside</b>:",
     "clues outside of the grid give the digits that appear in the first three cells in that row "
     "or column, starting from the side of the grid where the clue appears."},
    {"exclusion", "<b>Exclusion</b>:",
     "digits in white circles must not appear anywhere in the four cells surrounding their "
     "circle."},
    {"before_nine", "<b>Before Nine</b>:",
     "A clue outside the grid is the sum of the digits that come before the 9, seen from the "
     "clue's side.\n\nFor example, with a 9 in r5c7 and a clue of 5 to the right of row 5, r5c8 "
     "and r5c9 sum to 5."},
    {"disjoint_group",
     "<b>Disjoint Sets</b>:", "Digits must not repeat at corresponding box positions."},
    {"doubling_lines", "<b>Doubling Lines</b>:", "digits must repeat once along lines."},
    {"sum_dot",
     "<b>Sum Dot</b>:", "digits in circles give the sum of the cells they are inbetween."},
    {"young_tableaux", "<b>Young Tableaux</b>:",
     "digits in grey regions cannot repeat and must increase from left to right and top to "
     "bottom."},
    {"serial_killer", "<b>Serial Killer</b>:",
     "digits in cages must sum to the given total and must contain at least one repeated digit. A "
     "digit may repeat more that once and there may be more than one repeated digit."},
    {"point_to_next", "<b>Point to Next</b>:",
     "An arrow in a cell points to the digit that is one greater than the digit in that cell, at "
     "any distance."},
    {"dot_com", "<b>Dot.Com</b>:",
     "Where four cells meet at a plus sign, the two diagonal pairs have the same sum. At a minus "
     "sign they have the same difference. <b>Not all possible signs are given.</b>"},
    {"quadro", "<b>Quadro</b>:", "no 2x2 region can be all odd or all even."},
    {"region_sum_lines", "<b>Region Sum Lines</b>:",
     "The digits along a blue path sum to the same total within each box that it passes through. "
     "Where a path enters a box more than once, each segment counts on its own."},
    {"alternating_parity_lines", "<b>Alternating Parity Lines</b>:",
     "Digits on yellow lines must alternate in odd/even parities."},
    {"sequence_lines", "<b>Sequence Lines</b>:",
     "Digits increase along red lines and the difference between all consecutive pairs of digits "
     "along the line is constant."},
    {"ten_lines", "<b>Ten Lines</b>:",
     "Each gray line most be broken entirely into disjoint groups of adjacent cells that sum to "
     "10."},
    {"parity_lines", "<b>Parity Lines</b>:",
     "Digits on gray lines must have the same odd/even parities. Different lines can have "
     "different parities from each other."},
    {"modular_lines", "<b>Modular Lines</b>:",
     "Any group of three consecutive digits along a teal line must include one from each set "
     "(147), (258) and (369)."},
    {"anti_diagonal", "<b>Anti-Diagonals</b>:", "Each diagonal contains only 3 unique digits."},
    {"anti_renban", "<b>Nabner (Anti-Renban) Lines</b>:",
     "The digits on mustard lines do not repeat and do not contain any consecutive digits "
     "regardless of where they are on the line."},
    {"zipper_lines", "<b>Zipper Lines</b>:",
     "Digits at the same distance from the center of a line, marked with a circle, sum to the same "
     "total. On a line of odd length, the center digit is that total. For example, 1 4 7 3 6 is a "
     "valid line."},
    {"ziffer_lines", "<b>Ziffer Lines</b>:",
     "Digits at the same distance from the center of a line, marked with a circle, have the same "
     "difference. On a line of odd length, the center digit is that difference. For example, 9 4 3 "
     "1 6 is a valid line."},
    {"equal_cages", "<b>Equal Cages</b>:", "All cages sum to the same total."},
    {"indexers", "<b>Indexers</b>:",
     "The digit in a red cell of column <i>n</i> gives the column in which <i>n</i> stands in that "
     "row. The digit in a blue cell of row <i>n</i> gives the row in which <i>n</i> stands in that "
     "column."},
    {"k_night_k_illers", "<b>Knight Killers</b>:",
     "A cell with a clue in its upper left corner is a knight killer. Its digit and the digits a "
     "knight's move away from it do not repeat, and sum to the clue."},
    {"parity_bridge", "<b>Parity Bridge</b>:",
     "Each line ends in one odd and one even circle. The odd circle counts the odd digits on the "
     "line, itself included.\u00A0The even circle counts the even digits, itself included."},
    {"index_lines", "<b>Index Lines</b>:",
     "The digit in the Nth cell of a line, counted from the diamond, gives the position of the "
     "digit N along that line. For example, 3214 is a valid line."},
    {"doublers", "<b>Doublers</b>:",
     "Nine cells are doublers: one in each row, column and box, and one for each digit. It is up "
     "to you to find them. The digit in a doubler counts double."},
    {"lockout_lines", "<b>Lockout Lines</b>:",
     "The digits on the diamond ends of a purple line differ by at least 4. The other digits on "
     "the line are neither between those two nor equal to them."},
    {"regionometer_lines", "<b>Regionometers</b>:",
     "The box borders split each line into segments, whose sums increase from one end of the line "
     "to the other. Lines visit at least 3 boxes and never revisit one. They do not branch or "
     "share cells, they move only orthogonally, and each has its own color."},
};

// Runs on every body, and one without braces comes out unchanged. Each replacement works on the
// result of the one before; since none of them puts in a brace, their order does not matter.
std::string FilledIn(std::string_view body, Puzzle puzzle) {
  const int size = puzzle.GetGridSize();
  // One cage with a hidden sum is enough to change the wording for all. Without cages any_of gives
  // false, and the extra words stay out.
  const bool hidesASum = std::any_of(puzzle.cages.begin(), puzzle.cages.end(),
                                     [](const Cage& cage) { return cage.hideSum; });
  // The first replacement makes the string that the next two work on. On a 9x9 grid "from 1 to
  // {size}" becomes "from 1 to 9".
  std::string text = ReplaceAll(body, "{size}", std::to_string(size));
  // Used by the Irregular paragraph, which contrasts its regions with the usual boxes. A grid of
  // size 6 reads "2x3", any other size "3x3".
  text = ReplaceAll(text, "{box}", size == 6 ? "2x3" : "3x3");
  // The words bring their own space, and the table has none after the brace. "cage {if given}and"
  // thus becomes "cage (if given) and" or "cage and"; a space in the table would double up in
  // both.
  return ReplaceAll(text, "{if given}", hidesASum ? "(if given) " : "");
}

}  // namespace

// The result is never empty. If neither "irregular" nor "mean_mini" is set, Classic applies, and
// otherwise the row with that key does. The strings are new ones that belong to the caller, who
// may move them out.
std::vector<std::string> RuleParagraphs(const PuzzleGrid& puzzle) {
  std::vector<std::string> paragraphs;
  for (const RuleParagraph& rule : kParagraphs) {
    // A match does not end the walk. A puzzle with fog and killer cages on a regular grid gets Fog
    // of War, Classic and Killer, in the order of the table and not of the puzzle's own styles.
    if (!rule.AppliesTo(puzzle)) continue;
    // The heading is a view, which cannot be joined with + to a literal, so it becomes a string
    // first.
    paragraphs.push_back(std::string(rule.heading) + " " + FilledIn(rule.body, puzzle));
  }
  return paragraphs;
}

}  // namespace lanternfold
