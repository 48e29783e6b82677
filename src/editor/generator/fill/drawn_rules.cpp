/*
 * Turns the lines and edge pairs of a grid into a list of predicates over a board. The constructor
 * builds the list once, and Allow then asks the predicates in turn and stops at the first refusal,
 * so one object serves many boards of the same grid. KeepsItsRules joins this with IsValidGrid to
 * judge the digits that a grid holds.
 */
#include "editor/generator/fill/drawn_rules.h"

#include <algorithm>

#include "editor/generator/fill/line_rules.h"
#include "editor/workspace/edge_pairs.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

struct Family {
  std::string_view name;
  // Null for the lines that are judged together, by their totals.
  bool (*canHold)(const Board& board, const CellList& line);
};

// The order matters: AddLines walks this table, so it also sets the order of LineCells. A line
// type whose family is not listed adds neither a rule nor cells.
constexpr Family kFamilies[] = {
    {kThermoFamily, CanRise},        {kArrowFamily, CanBeArrow},
    {"renban", CanBeRenban},         {kPillArrowFamily, CanBePillArrow},
    {"palindrome", CanBePalindrome}, {"german_whispers", CanWhisper},
    {"german_whisper", CanWhisper},  {"modular_line", CanBeModular},
    {"between", CanLieBetweenEnds},  {"region_sum_line", CanBeRegionSum},
    {"equal_sum_line", nullptr},     {"equal_sum_lines", nullptr},
};

// The editor dialect files a line under its whole type, such as "renban/pink".
std::string_view FamilyOf(std::string_view lineType) {
  return lineType.substr(0, lineType.find('/'));
}

std::vector<CellList> LinesOf(const PE_PuzzleGrid& grid, std::string_view family) {
  std::vector<CellList> lines;
  for (const std::string& lineType : grid.GetLineTypes()) {
    if (FamilyOf(lineType) != family) continue;
    for (const CellList& line : LinesOnBoard(grid, lineType)) lines.push_back(line);
  }
  return lines;
}

// The digits that may face `digit` across an explicit mark.
DigitSet PartnersAcross(EdgeType type, const StyleRules& style, int digit) {
  if (type == EdgeType::KropkiWhiteDot) return PartnersOf(Mark::White, digit);
  if (type == EdgeType::KropkiBlackDot) return PartnersOf(Mark::Black, digit);
  if (type == EdgeType::XEdge) return PartnersOf(Mark::X, digit);
  if (type == EdgeType::VEdge) return PartnersOf(Mark::V, digit);
  // The edge is drawn bare, which is a clue where all marks of a kind are shown.
  DigitSet partners = DigitSet::All();
  if (style.allDotsShown)
    partners -= PartnersOf(Mark::White, digit) | PartnersOf(Mark::Black, digit);
  if (style.allXVShown) partners -= PartnersOf(Mark::X, digit) | PartnersOf(Mark::V, digit);
  return partners;
}

}  // namespace

DrawnRules::DrawnRules(const PE_PuzzleGrid& grid) {
  AddLines(grid);
  AddDots(grid);
  for (const std::string& lineType : grid.GetLineTypes()) {
    if (std::ranges::count(kFamilies, FamilyOf(lineType), &Family::name) == 0) {
      // The whole type is kept, not just its family, and the last unknown one wins.
      unknownFamily_ = lineType;
    }
  }
}

bool DrawnRules::Allow(const Board& board) const {
  return std::ranges::all_of(rules_, [&](const auto& canHold) { return canHold(board); });
}

void DrawnRules::AddLines(const PE_PuzzleGrid& grid) {
  const bool slowThermo = StyleRules(grid).slowThermo;
  std::vector<CellList> equalSumLines;
  for (const Family& family : kFamilies) {
    // In the slow style a digit may repeat along a thermometer, so the rule in the table is
    // replaced.
    const auto canHold =
        slowThermo && family.name == kThermoFamily ? CanRiseSlowly : family.canHold;
    for (const CellList& line : LinesOf(grid, family.name)) {
      for (CellIndex cell : line) lineCells_.AddOnce(cell);
      if (canHold) {
        rules_.push_back([canHold, line](const Board& board) { return canHold(board, line); });
      } else {
        equalSumLines.push_back(line);
      }
    }
  }
  // Equal-sum lines of both spellings share one total, so together they make one rule. With no
  // such line it holds for any board.
  rules_.push_back(
      [equalSumLines](const Board& board) { return CanHaveEqualSums(board, equalSumLines); });
}

void DrawnRules::AddDots(const PE_PuzzleGrid& grid) {
  for (const EdgePair& pair : GetEdgeDotPairs(grid)) {
    // The pair holds if some option of the first cell has a partner among the options of the
    // second, so an open pair is refused only when no combination is left.
    rules_.push_back([pair](const Board& board) {
      DigitSet partners;
      for (int digit : board.Options(pair.first.Index())) {
        partners |= PartnersAcross(pair.type, board.Style(), digit);
      }
      return partners.Intersects(board.Options(pair.second.Index()));
    });
  }
}

// The check runs on a copy with every cell marked as given, so the caller's own givens stay as
// they are.
bool KeepsItsRules(const PE_PuzzleGrid& grid) {
  PE_PuzzleGrid known = grid;
  known.givens.fill(true);
  const RuleTables rules(known);
  return known.IsValidGrid() && DrawnRules(known).Allow(Board(rules, known));
}

}  // namespace lanternfold::generator
