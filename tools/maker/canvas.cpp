/*
 * Finds room for clue shapes on the board and books the places they take. The random builders
 * propose a path or an area from free cells without booking it; Claim then takes the shape
 * together with its symmetric images, or nothing at all. Builders give an empty shape when they
 * fail, and Claim returns no images for one, so a failed proposal can be passed straight on.
 */
#include "maker/canvas.h"

#include <algorithm>

#include "support/lists.h"

namespace lanternfold::maker {
namespace {

// Clockwise, so that a turn is a change of index.
constexpr Point kHeadings[] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                               {1, 0},  {1, -1}, {0, -1}, {-1, -1}};
constexpr int kHeadingCount = std::size(kHeadings);
// Gentle turns are likelier, and right angles follow the grid: on diagonals they look like
// scribble.
constexpr int kOrthogonalTurns[] = {0, 0, 0, 2, -2};
constexpr int kAnyTurns[] = {0, 0, 0, 1, 1, -1, -1, 2, -2};
constexpr int kTurnsOffDiagonal[] = {0, 1, -1};
constexpr int kTriesPerStep = 6;

bool Overlap(const Shape& a, const Shape& b) {
  return std::find_first_of(a.begin(), a.end(), b.begin(), b.end()) != a.end();
}

}  // namespace

// The board's middle lies at size + 1 in half cells, so a coordinate x reflects to 2 * (size + 1)
// - x. At size 9, the point (2, 4) goes to (18, 16) under a half turn and to (2, 16) under a
// mirror; a quarter turn adds (4, 18) and (16, 2).
Shape ImagesOf(Point point, Symmetry symmetry, int size) {
  const auto [row, column] = point;
  const int farRow = 2 * (size + 1) - row;
  const int farColumn = 2 * (size + 1) - column;
  switch (symmetry) {
    case Symmetry::HalfTurn:
      return {point, {farRow, farColumn}};
    case Symmetry::QuarterTurn:
      return {point, {farRow, farColumn}, {column, farRow}, {farColumn, row}};
    case Symmetry::Mirror:
      return {point, {row, farColumn}};
    case Symmetry::TwoMirrors:
      return {point, {farRow, farColumn}, {row, farColumn}, {farRow, column}};
    case Symmetry::Diagonal:
      return {point, {column, row}};
  }
  return {point};
}

bool Canvas::IsOnBoard(Point point) const {
  // At size 9 this allows 2 to 18: cell centres and the edges and corners between cells, but not
  // the outer border at 1 and 19.
  return std::min(point.row, point.column) >= 2 && std::max(point.row, point.column) <= 2 * size_;
}

int Canvas::DigitAt(Point centre) const {
  // Digits are stored row by row: at size 9, the centre (4, 6) is the cell (2, 3), at index 9 + 2
  // = 11.
  const auto [row, column] = CellOf(centre);
  return solution[(row - 1) * size_ + column - 1];
}

std::vector<Shape> Canvas::Claim(const Shape& shape) {
  std::vector<Shape> images = Images(shape);
  // Images are claimed one by one, so a later failure has to give back the earlier ones. Two
  // images that partly overlap fail here as well, since the second finds places that the first has
  // just taken.
  const auto before = taken_;
  for (const Shape& image : images) {
    if (ClaimAlone(image)) continue;
    taken_ = before;
    return {};
  }
  return images;
}

bool Canvas::ClaimAlone(const Shape& shape) {
  // Checks every place before setting one, so a refusal leaves the board as it was.
  if (std::any_of(shape.begin(), shape.end(), [&](Point at) { return taken_[IndexOf(at)]; })) {
    return false;
  }
  for (Point point : shape) taken_.set(IndexOf(point));
  return true;
}

Shape Canvas::RandomPath(int length, Steps steps) const {
  const std::optional<Point> start = RandomStart(Packing::Spread);
  if (!start) return {};
  Shape path = {*start};
  int heading = Dice().Range(0, kHeadingCount);
  // Even headings are the orthogonal ones, and orthogonal turns are even too, so such a path stays
  // orthogonal.
  if (steps == Steps::Orthogonal) heading -= heading % 2;
  // A path over n cells has n centres and n - 1 crossings: 5 points for a length of 3. Failed and
  // successful steps both count as tries, and the limit ends a path that is boxed in.
  for (int tries = 0; std::ssize(path) < 2 * length - 1; ++tries) {
    if (tries == kTriesPerStep * length) return {};
    const int turn = steps == Steps::Orthogonal ? Dice().Pick(kOrthogonalTurns)
                     : heading % 2 == 0         ? Dice().Pick(kAnyTurns)
                                                : Dice().Pick(kTurnsOffDiagonal);
    const int turned = (heading + turn + kHeadingCount) % kHeadingCount;
    const Point crossing = path.back().AddPosition(kHeadings[turned]);
    const Point next = crossing.AddPosition(kHeadings[turned]);
    // Testing the crossing keeps two diagonal steps of one path from meeting at the same corner.
    if (!IsFreeCell(next) || ListContains(path, next) || ListContains(path, crossing)) continue;
    path.insert(path.end(), {crossing, next});
    heading = turned;
  }
  return path;
}

Shape Canvas::RandomArea(int length, Packing packing) const {
  const std::optional<Point> start = RandomStart(packing);
  if (!start) return {};
  Shape area = {*start};
  while (std::ssize(area) < length) {
    // A cell that touches the area twice is listed twice, which keeps areas compact.
    Shape border;
    for (Point point : area) {
      for (Point neighbor : FreeNeighbors(point)) {
        if (!ListContains(area, neighbor)) border.push_back(neighbor);
      }
    }
    if (border.empty()) return {};
    area.push_back(Dice().Pick(border));
    for (const Shape& image : Images(area)) {
      // An area that touches its own image absorbs it, which can overshoot the length. At size 9
      // under a half turn, growing (10, 10) by (10, 12) also adds (10, 8); that makes three cells,
      // so a request for two comes back empty.
      if (!Overlap(area, image)) continue;
      for (Point point : image) AddUnique(area, point);
    }
  }
  std::sort(area.begin(), area.end());
  return std::ssize(area) == length ? area : Shape();
}

Shape Canvas::FreeNeighbors(Point centre) const {
  Shape neighbors;
  for (GridPosition step : kOrthogonalSteps) {
    const Point neighbor = centre.AddPosition(PointOf(step));
    if (IsFreeCell(neighbor)) neighbors.push_back(neighbor);
  }
  return neighbors;
}

// Of a few free cells, the one with the most room, or with the least so that no gaps are left.
std::optional<Point> Canvas::RandomStart(Packing packing) const {
  Shape free;
  for (int row = 1; row <= size_; ++row) {
    for (int column = 1; column <= size_; ++column) {
      if (IsFreeCell(PointOf({row, column}))) free.push_back(PointOf({row, column}));
    }
  }
  if (free.empty()) return std::nullopt;
  const bool isTight = packing == Packing::Tight;
  Point best = Dice().Pick(free);
  for (int rivals = isTight ? 20 : Dice().Range(0, 2); rivals > 0; --rivals) {
    const Point rival = Dice().Pick(free);
    const auto room = FreeNeighbors(rival).size();
    const auto bestRoom = FreeNeighbors(best).size();
    // When tight, a cell without free neighbours is passed over where possible, as no area could
    // grow from it: a rival with room 1 beats a best with room 3 or 0, but room 0 never wins.
    if (isTight ? room > 0 && (bestRoom == 0 || room < bestRoom) : room > bestRoom) best = rival;
  }
  return best;
}

std::vector<Shape> Canvas::Images(const Shape& shape) const {
  std::vector<Shape> all;
  for (Point point : shape) {
    const Shape images = ImagesOf(point, symmetry_, size_);
    // Collects by image rather than by point, so each image lists its points in the order of the
    // original shape.
    all.resize(images.size());
    for (std::size_t index = 0; index < images.size(); ++index) all[index].push_back(images[index]);
  }
  std::vector<Shape> different;
  for (const Shape& image : all) {
    const auto coversSamePoints = [&](const Shape& other) {
      // Order is ignored: a shape that the symmetry maps onto itself counts once, and so does not
      // collide with itself in Claim. The three-iterator form is enough because all images have
      // equal length.
      return std::is_permutation(image.begin(), image.end(), other.begin());
    };
    if (std::none_of(different.begin(), different.end(), coversSamePoints))
      different.push_back(image);
  }
  return different;
}

}  // namespace lanternfold::maker
