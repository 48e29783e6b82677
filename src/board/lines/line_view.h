#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "board/lines/marked_line.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// What the views of a line share. They draw in board coordinates, so a miniature only has to put
// them under a root that a BoardPlacement has scaled down.
class LineView : public Component {
 public:
  // The creator sets these before Initialize, which alone reads them. A view compares its line
  // with those of `puzzle` on the board, and with `allLines` in the editor and in miniatures.
  const PuzzleGrid* puzzle = nullptr;
  std::vector<Line> allLines;
  bool isPreview = false;

  MarkedLine* lineRenderer = nullptr;

  // For templates: gives the view its renderer, with the width that the line has on the board.
  void AddRenderer(float width, MarkedLine::Ink ink);

  // Lays out the line and its marks, once. A line that is too short gets what it has room for.
  virtual void Initialize(const Line& l) = 0;
  // A wide line on the board is a ground to the digits and notes over it: it lets the cells that
  // it passes through know of it.
  void Start() override;

  const Line& GetLine() const { return line_; }
  virtual void SetColor(Color c) { lineRenderer->SetColor(c); }
  // In cells; in a preview, in the units of a screen on which a cell is kPreviewCellSize wide.
  void SetThickness(float thickness);

  static constexpr float kPreviewCellSize = 0.25f;

 protected:
  using Names = std::initializer_list<std::string_view>;

  // Takes the line, and gives the centres of its cells.
  std::vector<Vec2> Adopt(const Line& l);
  // The lines of these families, or `allLines`, without the view's own.
  std::vector<const Line*> OtherLines(Names families) const;
  bool SharesEndWith(Names families) const;
  // Whether the puzzle has one of the styles, or else whether there are `allLines`.
  bool IsViewFor(Names styles) const;

  // Both keep a share of the segment at that end.
  static void ShortenStart(std::vector<Vec2>& points, float kept);
  static void ShortenEnd(std::vector<Vec2>& points, float kept);
  // Lines that end in one cell stop short, so that they do not read as one.
  static constexpr float kKeptOfSharedEnd = 0.8f;

 private:
  Line line_;
};

}  // namespace lanternfold
