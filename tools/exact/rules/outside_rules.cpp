// Rules about clues on the ring around the board. A clue's type is the key of its rule.

#include <stdexcept>

#include "exact/rules/rule.h"
#include "support/numbers.h"

namespace lanternfold::exact {
namespace {

// The row or column beside the clue, from the clue's side. A little killer's info names the corner
// that its arrow points to.
Cells CellsInView(const ProblemBuilder& board, const PuzzleClue& clue) {
  if (clue.clueType == "little_killer") {
    return board.Ray(clue.position, {clue.clueInfo.starts_with("bottom") ? 1 : -1,
                                     clue.clueInfo.ends_with("Right") ? 1 : -1});
  }
  for (GridPosition step : kOrthogonalSteps) {
    if (board.Contains(clue.position.AddPosition(step))) return board.Ray(clue.position, step);
  }
  return {};
}

std::string NameOf(const ProblemBuilder& board, const PuzzleClue& clue, const Cells& cells) {
  if (clue.clueType == "little_killer") return board.Span(clue.value + " diagonal", cells).name;
  const auto [row, column] = clue.position;
  const std::string name = "the " + clue.value + " clue ";
  if (row == 0) return name + "above column " + std::to_string(column);
  if (row > board.Size()) return name + "below column " + std::to_string(column);
  return name + (column == 0 ? "left" : "right") + " of row " + std::to_string(row);
}

enum class Reading { Number, Digits };

// The condition is told the clue's number or the mask of its digits, and the largest digit.
void AddClues(ProblemBuilder& board, std::string_view type, Reading reading, Condition condition,
              std::size_t depth = kMaxSize) {
  for (const auto& [position, clue] : board.Grid().clues) {
    if (clue.clueType != type || clue.value == "x") continue;
    Cells cells = CellsInView(board, clue);
    const std::optional<int> value =
        reading == Reading::Number ? ParseInt(clue.value) : DigitsIn(clue.value);
    if (!value || cells.empty()) throw std::invalid_argument("unreadable " + clue.ToString());
    if (cells.size() > depth) cells.resize(depth);
    condition.numbers = {*value, board.Size()};
    board.Add({NameOf(board, clue, cells), cells}, condition);
  }
}

// The state is 0 before the sandwich, 1 more than the sum so far inside it, and then kPast.
constexpr int kPast = -1;

void Sandwich(ProblemBuilder& board) {
  AddClues(
      board, "sandwich", Reading::Number, +[](Walk walk) {
        const auto [total, largest] = walk.numbers;
        const bool isCrust = walk.digit == 1 || walk.digit == largest;
        if (walk.state == kPast) return Next(kPast);
        if (walk.state == 0) return Next(isCrust);
        if (isCrust) return If(walk.state - 1 == total, kPast);
        return If(walk.state - 1 + walk.digit <= total, walk.state + walk.digit);
      });
}

void BeforeNine(ProblemBuilder& board) {
  AddClues(
      board, "before_nine", Reading::Number, +[](Walk walk) {
        if (walk.state == kPast) return Next(kPast);
        if (walk.digit == 9) return If(walk.state == walk.numbers[0], kPast);
        return If(walk.state + walk.digit <= walk.numbers[0], walk.state + walk.digit);
      });
}

// The state is 100 times the number of cells still to add, plus the sum so far.
void XSums(ProblemBuilder& board) {
  AddClues(
      board, "x_sums", Reading::Number, +[](Walk walk) {
        if (walk.state == kPast) return Next(kPast);
        const int remaining = (walk.index == 0 ? walk.digit : walk.state / 100) - 1;
        const int sum = walk.state % 100 + walk.digit;
        return remaining == 0 ? If(sum == walk.numbers[0], kPast) : Next(remaining * 100 + sum);
      });
}

// A digit is the 9's neighbour exactly when the clue lists it. The state is the previous digit.
void NextToNine(ProblemBuilder& board) {
  AddClues(
      board, "next_to_nine", Reading::Digits, +[](Walk walk) {
        const Mask listed = walk.numbers[0];
        const int previous = walk.state;
        if (previous == 9) return If(Has(listed, walk.digit), kPast);
        const bool awaitsNine = previous > 0 && Has(listed, previous);
        if (walk.digit == 9) return If(awaitsNine || walk.index == 0, 9);
        return If(!awaitsNine && !(walk.isLast && Has(listed, walk.digit)), walk.digit);
      });
}

void LittleKiller(ProblemBuilder& board) {
  AddClues(board, "little_killer", Reading::Number, SumsTo);
}

void Outside(ProblemBuilder& board) { AddClues(board, "outside", Reading::Digits, Includes, 3); }

constexpr Rule kRules[] = {
    {"sandwich", Sandwich},       {"before_nine", BeforeNine},     {"x_sums", XSums},
    {"next_to_nine", NextToNine}, {"little_killer", LittleKiller}, {"outside", Outside},
};

}  // namespace

std::span<const Rule> OutsideRules() { return kRules; }

}  // namespace lanternfold::exact
