#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "exact/digits.h"
#include "model/puzzle/grid_position.h"
#include "support/random.h"

namespace lanternfold::maker {

// A place on or around the board, in half cells: the centre of the cell at row r and column c is
// (2r, 2c). Edges and corners have odd coordinates, so one symmetry serves every kind of clue.
using Point = GridPosition;
using Shape = std::vector<Point>;

constexpr Point PointOf(GridPosition cell) { return {2 * cell.row, 2 * cell.column}; }
// For an edge or a corner, the cell above and to the left of it.
constexpr GridPosition CellOf(Point point) { return {point.row / 2, point.column / 2}; }
constexpr bool IsCentre(Point point) { return point.row % 2 == 0 && point.column % 2 == 0; }

enum class Symmetry { HalfTurn, QuarterTurn, Mirror, TwoMirrors, Diagonal };

// The point and its images under the symmetry, which may coincide. The first two are already
// symmetric on their own.
Shape ImagesOf(Point point, Symmetry symmetry, int size);

enum class Steps { Orthogonal, Any };

// The board while clues are laid out on it: which places are taken, and the digits so far.
class Canvas {
 public:
  Canvas(int size, Symmetry symmetry, Random& random)
      : size_(size), symmetry_(symmetry), random_(&random) {}

  int Size() const { return size_; }
  Random& Dice() const { return *random_; }
  bool IsOnBoard(Point point) const;

  exact::Digits solution{};
  int DigitAt(Point centre) const;

  // Takes the shape and its images, and returns each different one; none when any place is taken
  // or two images collide.
  std::vector<Shape> Claim(const Shape& shape);
  // The same for the shape alone.
  bool ClaimAlone(const Shape& shape);

  // A smooth path over free cells: their centres, and the edges or corners crossed between them.
  // Empty when it runs into a dead end.
  Shape RandomPath(int length, Steps steps) const;

  enum class Packing { Spread, Tight };
  // The centres, in reading order, of connected free cells. An area that meets its own image is
  // joined with it. Empty when it does not come to `length` cells.
  Shape RandomArea(int length, Packing packing) const;

 private:
  static constexpr int kSpan = 2 * (exact::kMaxSize + 1) + 1;
  static int IndexOf(Point point) { return point.row * kSpan + point.column; }

  bool IsFreeCell(Point point) const { return IsOnBoard(point) && !taken_[IndexOf(point)]; }
  Shape FreeNeighbors(Point centre) const;
  std::optional<Point> RandomStart(Packing packing) const;
  std::vector<Shape> Images(const Shape& shape) const;

  int size_;
  Symmetry symmetry_;
  Random* random_;
  std::bitset<kSpan * kSpan> taken_;
};

}  // namespace lanternfold::maker
