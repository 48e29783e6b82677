/*
 * Reads a short notation for cells and digits, and fills a puzzle grid from it. Text is cut into
 * words at blanks, a word into rows and columns, and a note at "=" into cells and digits; Pos,
 * Notes and the builder all rest on these readers. The builder's methods change one grid and
 * return the builder, so calls can be chained, and of two calls that set the same cell's digit the
 * later one wins.
 */
#include "puzzle_kit/puzzle_builder.h"

#include <stdexcept>
#include <string>

#include "support/text.h"

namespace lanternfold::kit {
namespace {

void Require(bool holds, std::string_view text) {
  if (!holds) throw std::invalid_argument("cannot read \"" + std::string(text) + '"');
}

// Repeats collapse and the written order is lost: "31" and "131" both give the set of 1 and 3.
DigitSet ReadDigits(std::string_view text) {
  DigitSet digits;
  for (char digit : text) {
    Require(digit >= '1' && digit <= '9', text);
    digits.Add(digit - '0');
  }
  return digits;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  // Doubled blanks leave empty pieces. Dropping them also matters to Positions, which takes the
  // first character of each word without asking whether there is one.
  std::erase(words, "");
  return words;
}

}  // namespace

GridPosition Pos(std::string_view cell) {
  const std::vector<GridPosition> positions = Positions(cell);
  // Empty text and a word such as "r12c3", which names two cells, are both refused.
  Require(positions.size() == 1, cell);
  return positions[0];
}

std::vector<GridPosition> Positions(std::string_view cells) {
  std::vector<GridPosition> positions;
  for (std::string_view word : Words(cells)) {
    // Rows and columns pass through sets, so a path whose direction matters is written with one
    // cell to a word, as "r1c3 r1c2 r1c1".
    const auto halves = Split(word.substr(1), 'c');
    Require(word[0] == 'r' && halves.size() == 2, word);
    for (int row : ReadDigits(halves[0])) {
      for (int column : ReadDigits(halves[1])) positions.emplace_back(row, column);
    }
  }
  return positions;
}

std::vector<CellDigits> Notes(std::string_view notes) {
  std::vector<CellDigits> result;
  for (std::string_view word : Words(notes)) {
    const auto halves = Split(word, '=');
    Require(halves.size() == 2, word);
    for (GridPosition position : Positions(halves[0])) {
      result.push_back({position, ReadDigits(halves[1])});
    }
  }
  return result;
}

PuzzleBuilder::PuzzleBuilder(std::string_view style) {
  grid_.style = style;
  grid_.givens.fill(false);
  Solution("123456789456789123789123456234567891567891234891234567345678912678912345912345678");
}

PuzzleBuilder& PuzzleBuilder::Solution(std::string_view digits) {
  Require(digits.size() == kCellCount, digits);
  for (CellIndex cell = 0; cell < kCellCount; ++cell) grid_.cells[cell] = digits[cell] - '0';
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Givens(std::string_view givens) {
  Require(givens.size() == kCellCount, givens);
  for (CellIndex cell = 0; cell < kCellCount; ++cell) {
    // Only the known flags are set. The digits in the text are neither stored nor compared with
    // the solution.
    grid_.givens[cell] = givens[cell] != '0' && givens[cell] != '.';
  }
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Digits(std::string_view digits) {
  for (const CellDigits& cell : Notes(digits)) {
    Require(cell.digits.IsSingle(), digits);
    grid_.cells[cell.position] = cell.digits.Lowest();
  }
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Known(std::string_view digits) {
  for (const CellDigits& cell : Notes(digits)) grid_.givens[cell.position] = true;
  return Digits(digits);
}

PuzzleBuilder& PuzzleBuilder::Line(std::string_view family, std::string_view cells) {
  // Inside the class, plain Line would name this method, hence the qualified type.
  grid_.AddLine(lanternfold::Line(Positions(cells), std::string(family)), family);
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Cage(std::string_view cells) {
  grid_.cages.push_back(lanternfold::Cage(Positions(cells)));
  return *this;
}

PuzzleBuilder& PuzzleBuilder::HiddenCage(std::string_view cells) {
  lanternfold::Cage cage(Positions(cells));
  cage.hideSum = true;
  grid_.cages.push_back(cage);
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Edge(std::string_view twoCells, EdgeType type) {
  const std::vector<GridPosition> ends = Positions(twoCells);
  // "r1c12" passes, as it names r1c1 and r1c2. Whether the two cells touch is not checked here.
  Require(ends.size() == 2, twoCells);
  grid_.AddEdgeType(ends[0], ends[1], type);
  return *this;
}

PuzzleBuilder& PuzzleBuilder::Variant(std::string_view key) {
  grid_.variants.push_back(std::string(key));
  return *this;
}

}  // namespace lanternfold::kit
