/*
 * Holds the table of rules, works out what their clues say, and writes the style lines of a
 * puzzle's text. A recipe's keys are looked up in the table with VariantNamed, and the rest of the
 * maker passes around pointers to its entries. The small functions above the table turn digits
 * into the text of one clue; the table hands them to the pens, so they share one signature even
 * where a parameter goes unused. StyleText then sorts a sketch's rules into one joined style and
 * separate variant lines.
 */
#include "maker/variants.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "support/lists.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

using Digits = std::vector<int>;

// A count of 0 gives "0". The count must not exceed the number of digits, as nothing here stops
// the sum at the end of the list.
std::string SumOfFirst(const Digits& digits, int count) {
  return std::to_string(std::accumulate(digits.begin(), digits.begin() + count, 0));
}

// Up to `count` different ones of the digits, in ascending order.
std::string SomeOf(const Digits& digits, int count, Random& random, std::string_view separator) {
  // Repeats go first, so a digit that stands in two cells is neither listed twice nor likelier to
  // be chosen. From 3, 7, 3, 5 and a count of 4 come just 3, 5 and 7.
  Digits chosen;
  for (int digit : digits) AddUnique(chosen, digit);
  // Shuffling before the cut is what makes the choice random. It happens even when all the digits
  // are kept, so removing it there could change what the same seed draws afterwards.
  random.Shuffle(chosen);
  // The smaller of the two, because resizing to more digits than there are would fill the list up
  // with zeros.
  chosen.resize(std::min<int>(count, chosen.size()));
  // Ascending order also keeps the text from telling which cell each digit came from.
  std::sort(chosen.begin(), chosen.end());
  return Join(chosen, separator, [](int digit) { return std::to_string(digit); });
}

// Gives the number of digits when there is no 9, which is no valid index, so the callers need a
// list that holds one.
int IndexOfNine(const Digits& digits) {
  return std::find(digits.begin(), digits.end(), 9) - digits.begin();
}

// Equal digits among the cells count once: 4, 4, 7, 2 with a count of 4 gives "2,4,7".
std::string Quadruple(const Digits& d, int count, Random& random) {
  return SomeOf(d, count, random, ",");
}

// Needs at least one digit, since the iterator to the largest is dereferenced at once. It draws
// nothing at random, so the same digits give the same clue.
std::string Largest(const Digits& d, int, Random&) {
  return std::to_string(*std::max_element(d.begin(), d.end()));
}

// Starts from all nine digits and strikes those that are present: 1, 5, 5, 9 leaves 2, 3, 4, 6, 7
// and 8 to choose from. Four cells leave at least five digits, enough for the three or four that
// the table asks for by default.
std::string Absent(const Digits& d, int count, Random& random) {
  Digits absent = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int digit : d) RemoveFirst(absent, digit);
  return SomeOf(absent, count, random, ",");
}

// Adds up what lies between the two crusts, 1 and the largest digit, which is taken from the
// length of the list: 9 for nine digits, 6 for six. In 3, 1, 4, 5, 9, 2, 6, 7, 8 the sum is 4 + 5,
// so the clue is "9".
std::string Filling(const Digits& d, int, Random&) {
  const auto isCrust = [&](int digit) { return digit == 1 || digit == std::ssize(d); };
  // One past the first crust, so that the second search does not find the same one again. This
  // needs a crust in the list, as there is no stepping past the end. When the crusts are neighbors
  // the range is empty and the clue is "0".
  const auto first = std::find_if(d.begin(), d.end(), isCrust) + 1;
  return std::to_string(std::accumulate(first, std::find_if(first, d.end(), isCrust), 0));
}

// The first digit is both the count and part of the sum: 3, 1, 4, 5 and so on gives 3 + 1 + 4, or
// "8". It must not be larger than the number of digits.
std::string XSum(const Digits& d, int, Random&) { return SumOfFirst(d, d[0]); }
// The index of the 9 equals the number of digits before it, so the 9 itself is left out: 3, 1, 4,
// 5, 9 gives "13". A 9 in front gives "0".
std::string BeforeNine(const Digits& d, int, Random&) { return SumOfFirst(d, IndexOfNine(d)); }

// Needs at least three digits. They are written without a separator, which stays readable because
// each is a single figure: 5, 2, 9 with a count of 2 may give "25", "29" or "59".
std::string FirstThree(const Digits& d, int count, Random& random) {
  return SomeOf({d[0], d[1], d[2]}, count, random, "");
}

std::string BesideNine(const Digits& d, int, Random& random) {
  Digits beside;
  for (int index : {IndexOfNine(d) - 1, IndexOfNine(d) + 1}) {
    // A 9 at either end has one neighbor, and this check skips the index that falls outside. So 9,
    // 7, 2 gives "7".
    if (index >= 0 && index < std::ssize(d)) beside.push_back(d[index]);
  }
  // There are two neighbors at most, so none is dropped. Sorting hides the sides: 5, 9, 2 and 2,
  // 9, 5 both give "25".
  return SomeOf(beside, 2, random, "");
}

// clang-format off
const Variant kVariants[] = {
    {"knight", "Knight", "A digit near the edge of a box reaches into the next box, often at two cells that its row and column miss."},
    {"king", "King", "A digit on the border of its box also rules out the cells that touch it diagonally in the next box."},
    {"queen", "Queen", "Follow the 9s. Each one rules out both of its diagonals, all the way across the grid."},
    {"nc", "Non-Consecutive", "Every digit takes the digits just above and below it out of its neighbors. Even a cell that is down to 4 or 5 tells you something: its neighbors can be neither."},
    {"diagonal", "Diagonals", "Each marked diagonal holds every digit once, like a row. A digit on it reaches boxes far away."},
    {"anti_diagonal", "Anti-Diagonals", "A diagonal holds the same three digits in each of the three boxes that it crosses."},
    {"disjoint_group", "Disjoint Sets", "The nine top-left cells of the boxes hold every digit once, and so does every other position."},
    {"159", "159", "Read the rule both ways: a digit in a red column places a 1, 5 or 9, and each 1, 5 or 9 that you place fills a red cell."},
    {"quadro", "Quadro", "When three cells of a 2x2 square are odd, the fourth is even, and the other way round. Coloring odd and even cells helps."},
    {"battenburg", "Battenburg", "Color the odd and even cells first. One digit at a mark settles the parity of its whole square."},
    {"trio", "Trio", "Each color is a small puzzle of its own, with three digits to place in every row, column and box."},
    {"kropki", "Full Kropki", "Bare edges are clues too: cells without a dot are neither consecutive nor double one another."},
    {"xv", "Full XV", "Bare edges are clues too: cells without a mark sum to neither 5 nor 10."},
    {"partial_kropki", "Partial Kropki", "A black dot never touches a 5, 7 or 9, and a white dot always joins an odd and an even digit.", DotChains({"whiteDot", "whiteDot", "whiteDot", "blackDot", "blackDot"}), 2, 4},
    {"partial_xv", "Partial XV", "A V is 1 and 4 or 2 and 3. An X pairs a digit below 5 with one above, so a 5 touches no mark at all.", DotChains({"xEdge", "xEdge", "vEdge"}), 2, 3},
    {"ratio", "Ratio", "The larger the ratio, the fewer the pairs: from 5 upward one of the two cells is a 1.", DotChains({"ratioDot"}), 2, 3},
    {"difference", "Difference", "Large differences have few pairs. A difference of 5 or more never involves a 5.", DotChains({"differenceDot"}), 2, 4},
    {"sum_dot", "Sum Dots", "Begin with the smallest and largest sums, which can be made in only one or two ways.", DotChains({"sumDot"}), 2, 3},
    {"killer", "Killer", "Begin with cages whose totals are very low or very high for their size: few sets of digits can make them.", DrawCages, 2, 4},
    {"zone", "Zone", "Each cage lists all of its digits. A cage that lies within one row, column or box takes them away from the rest of it.", DrawCages, 3, 4},
    {"round_off", "Round Off", "Either the first digit is the total's tens and the second is below 5, or the first is one less and the second is 5 or more.", DrawCages, 2, 2},
    {"extra_regions", "Extra Regions", "Treat each shaded region as another box, and ask where each digit can go in it.", DrawExtraRegions},
    {"irregular", "Irregular", "Where a region lies almost wholly in one row or column, the cells that stick out hold the same digits as the cells that it leaves out.", DrawIrregularRegions, 5, 10},
    {"clone", "Clone", "A shaded cell sees everything that its twin sees, so scan from both places at once.", DrawClones, 9, 12},
    {"thermo", "Thermo", "Count along the longest thermometers from both ends to find the least and the most that each cell can hold.", Lines("line:thermo"), 3, 6},
    {"arrow", "Arrow", "Long arrows need small digits and a large circle: three different digits already sum to at least 6.", Lines("arrowLine", Course::Slanting), 3, 4},
    {"pill_arrow", "Pill Arrow", "Find the tens digit first. Four cells sum to 36 at most, so it is always small.", Lines("pillArrowLine", Course::FromPill), 5, 6},
    {"slow_thermo", "Slow Thermo", "A digit can repeat only on a diagonal step into another box. Everywhere else the thermometer must still rise.", Lines("line:thermo", Course::Slanting), 5, 7},
    {"renban", "Renban", "A line of five or more cells must hold a 5, and one digit on any line keeps the others close to it.", Lines("line:renban"), 3, 5},
    {"anti_renban", "Nabner", "A digit on a line bans itself and both of its neighbors in value from the whole line. Five cells can only be 1, 3, 5, 7 and 9.", Lines("line:anti_renban"), 4, 5},
    {"german_whispers", "German Whispers", "A green line never holds a 5, and it alternates between low and high digits. A 4 can only sit beside a 9, and a 6 beside a 1.", Lines("line:german_whispers"), 4, 7},
    {"dutch_whispers", "Dutch Whispers", "An orange line alternates between low and high digits until it meets a 5, which can only sit beside a 1 or a 9.", Lines("line:dutch_whispers"), 5, 8},
    {"entropic_lines", "Entropic Lines", "Cells three apart on a line come from the same group. Color the groups before you look for digits.", Lines("line:entropic"), 5, 8},
    {"modular_lines", "Modular Lines", "Cells three apart on a line come from the same set, so one digit tells you about every third cell.", Lines("line:modular_line"), 5, 8},
    {"parity_lines", "Parity Lines", "One digit settles the parity of its whole line, and a row, column or box has only four even digits to spare.", Lines("line:parity_line"), 3, 5},
    {"alternating_parity_lines", "Alternating Parity", "One digit settles the parity of every cell on its line.", Lines("line:alternating_parity_line"), 5, 8},
    {"ten_lines", "Ten Lines", "Work inward from the ends of a line, where a group must begin. A 9 can only be grouped with a 1.", Lines("line:ten_line"), 4, 6},
    {"palindrome", "Palindrome", "Two cells that mirror each other hold the same digit, so that digit must escape everything that either cell sees.", Lines("line:palindrome", Course::Slanting), 5, 7},
    {"zipper_lines", "Zipper Lines", "The middle cell is the largest on its line, so a 9 can stand nowhere else on it.", Lines("line:zipper", Course::WithMiddle), 5, 7},
    {"between_lines", "Between Lines", "A 1 or a 9 can only sit in a circle, and a long line pushes its two circles far apart.", Lines("line:between"), 4, 6},
    {"lockout_lines", "Lockout Lines", "The diamonds always lock out the 5, and they leave at most four digits for the line.", Lines("line:lockout"), 4, 5},
    {"region_sum_lines", "Region Sum Lines", "Compare a line's shortest and longest segments. A single cell caps the total at 9.", Lines("line:region_sum_line", Course::AcrossBoxes), 4, 7},
    {"even_odd", "Even and Odd", "A row, column or box has only four even digits, so a few squares soon use them up.", CellMarks({"evenCell", "oddCell"}), 1, 3},
    {"min_max", "Min and Max", "A 1 is never in a max cell or beside a min cell. A 9 is never in a min cell or beside a max cell.", CellMarks({"minCell", "maxCell"})},
    {"fortress", "Fortress", "A 9 cannot stand just outside a wall, and a 1 cannot stand just inside one.", CellMarks({"stamp:fortress"}), 1, 4},
    {"moat", "Moat", "A 1 cannot stand on the bank of a moat, and a 9 cannot be in the water beside it.", CellMarks({"stamp:moat"}), 1, 4},
    {"quadruple", "Quadruple", "When two circles show the same digit in the same two rows or columns, they use up that digit in both.", Corners("quadruple", Quadruple), 3, 4},
    {"quadruple_max", "Quadruple Max", "A circle says two things: its digit is in one of the four cells, and nothing larger is.", Corners("quadruple_max", Largest)},
    {"exclusion", "Exclusion", "A circle strikes its digits from four cells at once. Look for boxes where that leaves a digit only one place.", Corners("exclusion", Absent), 3, 4},
    {"sandwich", "Sandwich", "Place the 1s and 9s first. Large clues push them far apart, and a 0 puts them side by side.", TopAndLeftClues("sandwich", Filling)},
    {"little_killer", "Little Killer", "Begin with the short diagonals, and with totals close to the least or the most that their cells could make.", DrawLittleKillers, 2, 6},
    {"x_sums", "X-Sums", "Find the first digit: it says how many cells the total covers, itself included. Small and large totals allow few choices.", RowClues("x_sums", XSum)},
    {"before_nine", "Before Nine", "Place the 9s first. The other digits sum to 36, so every clue also gives the total beyond the 9.", TopAndLeftClues("before_nine", BeforeNine)},
    {"next_to_nine", "Next to Nine", "A clue of one digit puts the 9 at an end of its row or column. A clue of two keeps it away from both ends.", TopAndLeftClues("next_to_nine", BesideNine)},
    {"outside", "Outside", "Each clue pins its digits to three cells of one box. Start where a row's clue and a column's clue cross.", RowClues("outside", FirstThree), 2, 3},
    {"fog", "Fog", "What you can see is always enough for the next digit. Givens do not clear the fog; only digits that you place do.", DrawFog, 3, 3},
};
// clang-format on

// What the game needs beside the key: the rules page has no paragraph for queens, and the board
// draws diagonals only when told to.
constexpr std::pair<std::string_view, std::string_view> kExtraRecords[] = {
    {"queen",
     "customRules:<b>Queen:</b> A 9 cannot appear twice within a queen's move (along the "
     "diagonals).\n"},
    {"anti_diagonal", "magicSquareDiagonals:true\n"}};

// The game finds these keys anywhere in a style, and the hint engine looks for them nowhere else.
// "nc" counts only at the start.
constexpr std::string_view kStyleParts[] = {
    "nc",         "kropki", "partial_kropki", "xv",       "partial_xv", "arrow",
    "pill_arrow", "killer", "thermo",         "sandwich", "renban",     "palindrome",
    "knight",     "king",   "slow_thermo",    "queen"};

// Matched against the whole joined style, so "nc_thermo" is renamed while "nc_kropki" stays as it
// is. The left side must list its parts in the order of kStyleParts, or it never matches. As the
// loop in StyleText runs on after a match, a name on the right must not equal a left side further
// down.
constexpr std::pair<std::string_view, std::string_view> kStyleNames[] = {
    {"", "classic"},
    {"nc", "non_consecutive"},
    {"nc_knight_king", "miracle"},
    {"knight", "knight_chess"},
    {"king", "king_chess"},
    {"queen", "queen_chess"},
    {"thermo", "thermometer"},
    {"nc_thermo", "nc_thermometer"}};

// The board itself shows that these rules hold.
constexpr std::string_view kUnwrittenKeys[] = {"even_odd", "min_max", "fog"};

}  // namespace

// The reference points into the table, so its address may be kept and compared: looking up one key
// twice gives the same pointer. Finding repeated rules in a Variants list depends on that.
const Variant& VariantNamed(std::string_view key) {
  for (const Variant& variant : kVariants) {
    if (variant.key == key) return variant;
  }
  throw std::invalid_argument("unknown rule: " + std::string(key));
}

// For thermo, nc, even_odd and diagonal, even_odd is dropped, nc and thermo join as "nc_thermo"
// and are renamed, and diagonal is left over. The text is "style:nc_thermometer" and then
// "variant:diagonal". Each record ends its own line, so Sketch::Text can append the clues
// directly.
std::string StyleText(const Variants& variants) {
  std::vector<std::string_view> keys;
  for (const Variant* variant : variants) {
    if (!ListContains(kUnwrittenKeys, variant->key)) AddUnique(keys, variant->key);
  }
  std::vector<std::string_view> parts;
  // Walks the fixed list and not the recipe's, so the order in which a recipe names its rules does
  // not change the style, and "nc" comes first. A key found here is taken out of keys, and what
  // remains gets a variant line below.
  for (std::string_view part : kStyleParts) {
    if (RemoveFirst(keys, part)) parts.push_back(part);
  }
  std::string style = Join(parts, "_");
  for (const auto& [joined, name] : kStyleNames) {
    if (style == joined) style = name;
  }
  std::string text = "style:" + style + "\n";
  for (std::string_view key : keys) text += "variant:" + std::string(key) + "\n";
  for (const auto& [key, record] : kExtraRecords) {
    // Searches variants because keys has already lost "queen" to the style. The lookup runs on
    // every call, so each key in kExtraRecords must be in the table, or every puzzle would throw.
    if (ListContains(variants, &VariantNamed(key))) text += record;
  }
  return text;
}

}  // namespace lanternfold::maker
