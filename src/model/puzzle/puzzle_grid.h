#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/cell.h"
#include "model/puzzle/edge_marks.h"
#include "model/puzzle/game_id.h"
#include "model/puzzle/line_families.h"
#include "model/puzzle/marks.h"
#include "model/puzzle/puzzle_info.h"
#include "model/puzzle/regions.h"
#include "support/ordered_map.h"

namespace lanternfold {

// A puzzle's place in a picture series. The id is empty when it belongs to none.
struct WormPreview {
  std::string id;
  int index = 0;
  std::string title;
};

// The puzzle being played: its solution and everything the setter put on the board. Nothing changes
// it after reading, and every query reads solution digits, never the player's.
class PuzzleGrid {
 public:
  using EdgeType = lanternfold::EdgeType;

  std::vector<std::string> hints;
  PuzzleInfo info;
  OrderedMap<GridPosition, Cell> cells;
  OrderedMap<GridPosition, PuzzleClue> clues;
  OrderedMap<GridPosition, CornerData> cornerData;  // By the block's top-left cell.
  OrderedMap<GridPosition, CellData> cellData;
  std::vector<GridPosition> startingFog;
  std::vector<CellContainer> cellContainers;  // The text's own regions, then the standard boxes.
  LineFamilies allLines;
  std::vector<Cage> cages;
  OrderedMap<int, std::vector<Clone>> clones;
  // "even", "odd", "min", "max", "trioCircle", "trioSquare" and the names of stamps.
  OrderedMap<std::string, std::vector<GridPosition>> cellOverlays;
  // For each cell that lies in a region, the indices of its regions in `cellContainers`.
  OrderedMap<GridPosition, std::vector<size_t>> inverseCellContainersMap;
  bool isMagicSquare = false;
  std::string customRules;
  std::vector<std::string> customStrings;
  WormPreview wormPreview;
  std::vector<std::string> variants;  // Style keys that apply besides `info.style`.
  std::vector<std::string> tags;
  EdgeMarks overrideEdgeTypes;

  // Reads the game dialect (docs/puzzle-format.md); throws FormatError. The result is shared
  // because its lines refer back to it.
  static std::shared_ptr<PuzzleGrid> ParsePuzzleGrid(std::string_view text);

  // Whether the pack catalogue lists a pack of this id.
  using PackCatalogue = std::function<bool(std::string_view packId)>;
  // The resource path of a level's text, without an extension; see packaged_puzzles.h. An open
  // pack has a folder of its own only when `catalogue` lists it. Throws std::invalid_argument
  // unless `levelName` is a plain name.
  static std::string GetFilePath(std::string_view levelName, GameID edition,
                                 std::string_view openPackId, const PackCatalogue& catalogue);

  // The one table of style keys: whether the style `puzzleStyle` carries the constraint. A
  // constraint that the table does not know is never carried.
  static bool HasStyleConstraint(std::string_view constraintStyle, std::string_view puzzleStyle);
  // Whether the style or a variant equals the key or carries it. "fog" asks for starting fog.
  bool HasStyleConstraint(std::string_view style) const;
  bool HasTag(std::string_view tag) const;
  bool HasCustomString(std::string_view text) const;
  // The variants and the style.
  std::vector<std::string> GetVariants() const;

  int GetGridSize() const;
  // The highest digit that the board can hold: the grid's size, or 9 under "mean_mini", whose six
  // digits may be any of 1 to 9. The number pad, the 1/9 pair and the calculators all go by it.
  int GetHighestDigit() const;
  // The extent of the board together with the clues around it.
  GridPosition GetTopLeftPosition() const;
  GridPosition GetBottomRightPosition() const;
  // 1 to 9 on a board of any size.
  std::vector<int> GetPossibleValues() const;

  // The cells that may not repeat `value` when `c` holds it, each once and `c` among them. A
  // thermometer or cage with a cell in `fogCells` is not given away.
  std::vector<GridPosition> GetRestrictedPositions(
      const Cell& c, int value, const std::vector<GridPosition>& fogCells = {}) const;

  // The cage values throw std::out_of_range for a cage that leaves the board.
  const Cage* GetCageAtPosition(GridPosition pos) const;
  int GetCageValue(const Cage& cage) const;
  // The digits in ascending order read as one number; -1 when that is too long to hold.
  std::int64_t GetCageZoneValue(const Cage& cage) const;
  // A two-cell cage read as a number and rounded to tens; -1 for any other cage.
  int GetCageRoundOffValue(const Cage& cage) const;
  // In the style "cage_range": whether `pos` holds the largest, or the smallest, digit of its cage.
  bool IsCageRangePlusCell(GridPosition pos) const;
  bool IsCageRangeLessThanCell(GridPosition pos) const;

  const std::vector<Line>& GetLines(std::string_view lineType) const {
    return allLines.Get(lineType);
  }
  std::vector<std::string> GetLineTypes() const { return allLines.Names(); }
  int GetNumLines() const;
  const std::vector<GridPosition>& GetCellOverlays(std::string_view overlayType) const;
  // The clue or given digit shown at `pos`, else "".
  std::string GetStringAtPosition(GridPosition pos) const;
  // 0 for a cell in no clone.
  int GetCloneIndexAtPosition(GridPosition pos) const;
  bool IsStartingFog(GridPosition pos) const;

  // An explicit mark decides; without one, dots, X, V and diamonds follow from the solution unless
  // the style is a "partial" one. Whether the style shows such marks at all is the caller's test.
  bool HasKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasXEdgeConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasVEdgeConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasParityKropkiBlackConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasParityKropkiWhiteConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasRatioConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasDifferenceConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasSumDotConnection(GridPosition pos1, GridPosition pos2) const;
  bool HasQuestionDotConnection(GridPosition pos1, GridPosition pos2) const;
  // Whether two diagonal neighbours span a 2x2 checkerboard of odd and even digits.
  bool HasBattenburgConnection(GridPosition pos1, GridPosition pos2) const;
};

}  // namespace lanternfold
