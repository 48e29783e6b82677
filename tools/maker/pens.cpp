/*
 * Makes random clues and writes them as lines of puzzle text. A typical pen picks a shape with the
 * canvas's dice, claims it together with its symmetric images, and turns each image into text,
 * reading the digits already on the canvas where the clue depends on them. The factories return
 * closures that carry their own settings, while the Draw functions are pens themselves. Shapes are
 * made of points, with neighbouring cell centres two points apart and edges and corners between
 * them; cells count from 1, which leaves 0 and size + 1 for the ring outside the board.
 */
#include "maker/pens.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "support/lists.h"

namespace lanternfold::maker {
namespace {

// ":3,7" or ":3:7", as the key in hand wants it.
std::string Field(Point point, char separator = ',') {
  return ":" + std::to_string(CellOf(point).row) + separator + std::to_string(CellOf(point).column);
}

std::string Record(std::string key, const Shape& shape) {
  for (Point point : shape) {
    // Paths also hold the points between their cells, and these must not reach the text.
    if (IsCentre(point)) key += Field(point);
  }
  return key + "\n";
}

// Claims the shape and its images and writes each; one empty text spoils them all.
template <class Write>
Drawing DrawImages(Canvas& canvas, const Shape& shape, Write write) {
  Drawing drawing;
  for (const Shape& image : canvas.Claim(shape)) drawing.push_back(write(image));
  // An empty string is how a writer rejects its image. Dropping the whole drawing then keeps the
  // symmetry, as no image is left without its partners.
  return ListContains(drawing, "") ? Drawing() : drawing;
}

std::vector<int> DigitsAt(const Canvas& canvas, const Shape& centres) {
  std::vector<int> digits;
  for (Point centre : centres) digits.push_back(canvas.DigitAt(centre));
  return digits;
}

// The digits met going from a centre outside the board in steps of one cell.
std::vector<int> DigitsInView(const Canvas& canvas, Point from, GridPosition step) {
  // The step is taken before the test, so the starting centre on the ring is never read itself.
  // The digits come in the order met from that side.
  Shape centres;
  while (canvas.IsOnBoard(from = from.AddPosition(PointOf(step)))) centres.push_back(from);
  return DigitsAt(canvas, centres);
}

int Total(const std::vector<int>& digits) {
  return std::accumulate(digits.begin(), digits.end(), 0);
}

int BoxOf(Point centre, int size) {
  // Boxes are kBoxSize wide, so this quotient is both their height and the number of them side by
  // side. With a kBoxSize of 3 on a board of 6 the height is 2, and row 3, column 4 lies in box 2
  // / 2 * 2 + 3 / 3 = 3, counted from 0.
  const int boxHeight = size / kBoxSize;
  const auto [row, column] = CellOf(centre);
  return (row - 1) / boxHeight * boxHeight + (column - 1) / kBoxSize;
}

bool Follows(const Shape& path, Course course, int size) {
  switch (course) {
    case Course::AcrossBoxes:
      return BoxOf(path.front(), size) != BoxOf(path.back(), size);
    case Course::WithMiddle:
      // Centres and the points between them alternate, so this holds for an odd number of cells.
      // Three cells make 5 points and index 2 is a centre; four make 7 and index 3 is not.
      return IsCentre(path[path.size() / 2]);
    case Course::FromPill:
      // Index 2 is the second cell, so the path needs at least two cells, and its first step must
      // not be diagonal.
      return path[0].IsAligned(path[2]);
    default:
      return true;
  }
}

// A centre on the ring around the board, and the step from there into the board.
std::pair<Point, GridPosition> RandomRingPlace(const Canvas& canvas) {
  const GridPosition inward = canvas.Dice().Pick(kOrthogonalSteps);
  const int along = canvas.Dice().Range(1, canvas.Size() + 1);
  const int side = inward.row + inward.column > 0 ? 0 : canvas.Size() + 1;
  return {PointOf(inward.row != 0 ? GridPosition(side, along) : GridPosition(along, side)), inward};
}

std::string ClueRecord(Point place, const std::string& value, const std::string& type) {
  return "clue" + Field(place, ':') + ":" + value + ":" + type + "\n";
}

// Grows a list from the first cell until no neighbour is left to add. The area must not be empty
// and must not repeat a cell, since the result rests on comparing sizes.
bool IsConnected(const Shape& area) {
  Shape reached = {area.front()};
  // The list grows inside the loop, so it is walked by index; an iterator could be invalidated by
  // an addition.
  for (std::size_t index = 0; index < reached.size(); ++index) {
    for (Point point : area) {
      if (point.GetDistance(reached[index]) == 2) AddUnique(reached, point);
    }
  }
  return reached.size() == area.size();
}

Shape AllCentres(int size) {
  Shape centres;
  for (int cell = 0; cell < size * size; ++cell) {
    centres.push_back(PointOf({cell / size + 1, cell % size + 1}));
  }
  return centres;
}

}  // namespace

Pen Lines(std::string key, Course course) {
  return [=](Canvas& canvas, Request request) {
    // A slanting line overrides the level's own choice of steps, and Follows has nothing more to
    // check for it.
    const Shape path =
        canvas.RandomPath(request.length, course == Course::Slanting ? Steps::Any : request.steps);
    if (path.empty() || !Follows(path, course, canvas.Size())) return Drawing();
    return DrawImages(canvas, path, [&](const Shape& image) { return Record(key, image); });
  };
}

Pen DotChains(std::vector<std::string> names) {
  return [=](Canvas& canvas, Request request) {
    const Shape chain = canvas.RandomPath(request.length, Steps::Orthogonal);
    return DrawImages(canvas, chain, [&](const Shape& image) {
      std::string text;
      // Odd positions are the edges, with a cell on either side: a chain of 3 cells has edges at 1
      // and 3. The mark is drawn anew for each edge, so images can differ in their marks.
      for (std::size_t edge = 1; edge < image.size(); edge += 2) {
        text += "edgeType" + Field(image[edge - 1], ':') + Field(image[edge + 1], ':') + ":" +
                canvas.Dice().Pick(names) + "\n";
      }
      return text;
    });
  };
}

Pen CellMarks(const std::vector<std::string>& keys) {
  // The capture copies the keys, so the pen can outlive the list that was passed in.
  return [=](Canvas& canvas, Request request) {
    // Picked once, before the images are drawn, so that they share the mark too.
    const std::string& key = canvas.Dice().Pick(keys);
    const Shape patch = canvas.RandomArea(request.length, Canvas::Packing::Spread);
    return DrawImages(canvas, patch, [&](const Shape& image) {
      std::string text;
      for (Point centre : image) text += key + Field(centre, ':') + "\n";
      return text;
    });
  };
}

Pen Corners(std::string type, Caption caption) {
  return [=](Canvas& canvas, Request request) {
    // The upper bound of Range is left out, so row and column stop at size - 1 and the corner to
    // the lower right has four cells around it.
    const int row = canvas.Dice().Range(1, canvas.Size());
    const int column = canvas.Dice().Range(1, canvas.Size());
    // The four edges that meet there are claimed too, so that no two circles sit side by side.
    Shape cross = PointOf({row, column}).Translate(1, 1).GetNeighbors(true);
    return DrawImages(canvas, cross, [&](const Shape& image) {
      // The corner itself has to be the last point of the cross, and the images have to keep that
      // order.
      const Point corner = image.back();
      const Shape block = {corner.Translate(-1, -1), corner.Translate(-1, 1),
                           corner.Translate(1, -1), corner.Translate(1, 1)};
      return "cornerData:" + type + Field(corner) + ":" +
             caption(DigitsAt(canvas, block), request.length, canvas.Dice()) + "\n";
    });
  };
}

Pen RowClues(std::string type, Caption caption) {
  return [=](Canvas& canvas, Request request) {
    const auto [place, inward] = RandomRingPlace(canvas);
    return DrawImages(canvas, {place, place.AddPosition(inward)}, [&](const Shape& image) {
      // The direction is read from the image instead of reusing `inward`, because a symmetric
      // image may look into the board from another side.
      const auto digits = DigitsInView(canvas, image[0], image[1].SubPosition(image[0]));
      return ClueRecord(image[0], caption(digits, request.length, canvas.Dice()), type);
    });
  };
}

Pen TopAndLeftClues(const std::string& type, Caption caption) {
  return [=](Canvas& canvas, Request request) {
    const int line = canvas.Dice().Range(1, canvas.Size() + 1);
    const Shape places = {PointOf({0, line}), PointOf({line, 0})};
    if (!canvas.ClaimAlone(places)) return Drawing();
    Drawing drawing;
    for (Point place : places) {
      // The comparisons serve as 1 or 0: a place above the board looks down with step 1, 0, and
      // one to the left looks right with step 0, 1.
      const auto digits = DigitsInView(canvas, place, {place.row == 0, place.column == 0});
      drawing.push_back(ClueRecord(place, caption(digits, request.length, canvas.Dice()), type));
    }
    return drawing;
  };
}

Drawing DrawLittleKillers(Canvas& canvas, Request request) {
  const auto [place, inward] = RandomRingPlace(canvas);
  // Turns 0 or 1 into -1 or 1, so the heading is always diagonal.
  const int sideways = canvas.Dice().Range(0, 2) * 2 - 1;
  const GridPosition step =
      inward.row != 0 ? GridPosition(inward.row, sideways) : GridPosition(sideways, inward.column);
  // A heading that leaves the board at once sees no digits, and is dropped here along with
  // diagonals of the wrong length.
  if (std::ssize(DigitsInView(canvas, place, step)) != request.length) return {};
  // Claiming its middle keeps the same diagonal from being clued twice.
  const Point entry = place.AddPosition(step);
  // A diagonal of 3 has its centres 2, 4 and 6 points from the ring place. The entry is at 1, and
  // 3 more points reach 4, the middle cell. Counted from the other end the middle is the same
  // point.
  const Point middle = entry.Translate(request.length * step.row, request.length * step.column);
  return DrawImages(canvas, {place, entry, middle}, [&](const Shape& image) {
    const GridPosition heading = image[1].SubPosition(image[0]);
    return ClueRecord(image[0], std::to_string(Total(DigitsInView(canvas, image[0], heading))),
                      std::string("little_killer:") + (heading.row > 0 ? "bottom" : "top") +
                          (heading.column > 0 ? "Right" : "Left"));
  });
}

// Cages that leave room between them are worth drawing only with totals far from the average.
Drawing DrawCages(Canvas& canvas, Request request) {
  const bool fills = request.count == kFillTheBoard;
  const Shape area =
      canvas.RandomArea(request.length, fills ? Canvas::Packing::Tight : Canvas::Packing::Spread);
  int doubledDeviation = 0;
  const Drawing drawing = DrawImages(canvas, area, [&](const Shape& image) {
    const std::vector<int> digits = DigitsAt(canvas, image);
    // Doubling avoids halves, as the average digit is (size + 1) / 2. On a board of 9, a cage of 3
    // averages 15, so a total of 8 adds |16 - 30| = 14.
    doubledDeviation += std::abs(2 * Total(digits) - request.length * (canvas.Size() + 1));
    const bool repeats = std::set(digits.begin(), digits.end()).size() < digits.size();
    return repeats ? "" : Record("cage", image);
  });
  // The deviation is judged over all the images together. On a board of 9 they need 6 each on
  // average, which is a total 3 away from the middle.
  const bool isTelling = doubledDeviation >= (canvas.Size() - 3) * std::ssize(drawing);
  return fills || isTelling ? drawing : Drawing();
}

// The cage gives the region its shading, and the container makes the game highlight it.
Drawing DrawExtraRegions(Canvas& canvas, Request) {
  const Shape area = canvas.RandomArea(canvas.Size(), Canvas::Packing::Spread);
  return DrawImages(canvas, area, [](const Shape& image) {
    return Record("cage:hideSum", image) + Record("cellContainer", image);
  });
}

// An area, and its copy as far from the bottom right corner as the area is from the top left.
Drawing DrawClones(Canvas& canvas, Request request) {
  const Shape area = canvas.RandomArea(request.length, Canvas::Packing::Spread);
  if (area.empty()) return {};
  const auto [left, right] = std::minmax_element(
      area.begin(), area.end(), [](Point a, Point b) { return a.column < b.column; });
  const int far = 2 * (canvas.Size() + 1);
  Shape copy;
  for (Point centre : area) {
    // Takes the first and last cells as the top and bottom rows, so the area must come in row
    // order; the columns are searched instead. On a board of 9, an area in rows 1 and 2 moves down
    // by 10 - 1 - 2 = 7 cells, to rows 8 and 9.
    copy.push_back(centre.Translate(far - area.front().row - area.back().row,
                                    far - left->column - right->column));
  }
  Shape both = area;
  both.insert(both.end(), copy.begin(), copy.end());
  // Two areas that touch would read as one shape, so a connected pair is refused.
  if (IsConnected(both) || !canvas.ClaimAlone(area) || !canvas.ClaimAlone(copy)) return {};
  return {Record("clone:1", area), Record("clone:1", copy)};
}

// Starts from the boxes and trades cells between them `length` times, keeping half-turn symmetry.
Drawing DrawIrregularRegions(Canvas& canvas, Request request) {
  const int size = canvas.Size();
  const Shape centres = AllCentres(size);
  const int last = size * size - 1;
  std::vector<int> regionOf;
  for (Point centre : centres) regionOf.push_back(BoxOf(centre, size));
  const auto regionsOf = [&](const std::vector<int>& owners) {
    std::vector<Shape> regions(size);
    for (int cell = 0; cell <= last; ++cell) regions[owners[cell]].push_back(centres[cell]);
    return regions;
  };
  for (int trades = 0; trades < request.length;) {
    const int a = canvas.Dice().Range(0, last + 1);
    const int b = canvas.Dice().Range(0, last + 1);
    // Cells run row by row, so the half-turn partner of a cell is last - cell. The centre of an
    // odd board is its own partner and trading it would break the symmetry, while trading two
    // partners would be undone by the second swap.
    if (regionOf[a] == regionOf[b] || 2 * a == last || 2 * b == last || a + b == last) continue;
    std::vector<int> traded = regionOf;
    std::swap(traded[a], traded[b]);
    std::swap(traded[last - a], traded[last - b]);
    const std::vector<Shape> regions = regionsOf(traded);
    // The trade was made on a copy, so a refused one leaves the regions as they were and does not
    // count. Trades keep the regions' sizes, so none is ever empty here.
    if (!std::all_of(regions.begin(), regions.end(), IsConnected)) continue;
    regionOf = traded;
    ++trades;
  }
  Drawing drawing;
  for (const Shape& region : regionsOf(regionOf))
    drawing.push_back(Record("cellContainer", region));
  return drawing;
}

// Fog over all but a square clearing, `length` cells wide, in a corner, at a side or in the middle.
Drawing DrawFog(Canvas& canvas, Request request) {
  const int margin = canvas.Size() - request.length;
  // The roll gives 0, 1 or 2 halves of the margin. A clearing of 3 on a board of 9 has a margin of
  // 6, so it starts at row 1, 4 or 7.
  const int top = 1 + canvas.Dice().Range(0, 3) * margin / 2;
  const int left = 1 + canvas.Dice().Range(0, 3) * margin / 2;
  Shape fog = AllCentres(canvas.Size());
  std::erase_if(fog, [&](Point centre) {
    // Measured from the clearing's own top left cell, so its cells run from 0 to length - 1 both
    // ways and are taken out of the fog.
    const auto [row, column] = CellOf(centre).Translate(-top, -left);
    return std::min(row, column) >= 0 && std::max(row, column) < request.length;
  });
  return {Record("fogPositions", fog)};
}

}  // namespace lanternfold::maker
