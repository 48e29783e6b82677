#pragma once

#include <functional>
#include <string>
#include <vector>

#include "maker/canvas.h"

// The ways of drawing clues. A pen need not know its rule: what it draws is kept only when the
// exact solver finds digits that obey it.
namespace lanternfold::maker {

// What a level asks of a pen.
struct Request {
  int count = 0;   // Clues wanted in all.
  int length = 0;  // Of this clue: its cells, or the digits that it lists.
  Steps steps = Steps::Any;
};

// A count that stands for "as many as fit".
inline constexpr int kFillTheBoard = 99;

// A random clue and its symmetric images, each as puzzle text; none when the attempt fails.
using Drawing = std::vector<std::string>;
using Pen = std::function<Drawing(Canvas& canvas, Request request)>;

enum class Course { Any, Slanting, AcrossBoxes, WithMiddle, FromPill };
// A line whose text begins with `key`.
Pen Lines(std::string key, Course course = Course::Any);

// A chain of cells with a mark from `names` on each edge.
Pen DotChains(std::vector<std::string> names);

// A patch of cells, all with the same mark from `keys`.
Pen CellMarks(const std::vector<std::string>& keys);

// The text of a clue, from the digits that it looks at.
using Caption = std::string (*)(const std::vector<int>& digits, int length, Random& random);
Pen Corners(std::string type, Caption caption);
Pen RowClues(std::string type, Caption caption);
// For clues that would say the same from the other side: one for a row and one for that column.
Pen TopAndLeftClues(const std::string& type, Caption caption);

Drawing DrawLittleKillers(Canvas& canvas, Request request);
Drawing DrawCages(Canvas& canvas, Request request);
Drawing DrawExtraRegions(Canvas& canvas, Request request);
Drawing DrawClones(Canvas& canvas, Request request);
Drawing DrawIrregularRegions(Canvas& canvas, Request request);
Drawing DrawFog(Canvas& canvas, Request request);

}  // namespace lanternfold::maker
