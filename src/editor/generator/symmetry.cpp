/*
 * Builds the turns and reflections of the board out of three basic maps and lists them by symmetry
 * in one table. GetSymmetry draws a name from that table, and MapsOf later turns the name back
 * into maps.
 */
#include "editor/generator/symmetry.h"

#include "editor/generator/shuffle_list.h"

namespace lanternfold::generator {
namespace {

// Rows and columns count from 1, so on a board of nine 1 becomes 9 and 5 stays 5.
constexpr int Opposite(int rowOrColumn) { return kGridSize + 1 - rowOrColumn; }

GridPosition LeftToRight(GridPosition cell) { return {cell.row, Opposite(cell.column)}; }
GridPosition TopToBottom(GridPosition cell) { return {Opposite(cell.row), cell.column}; }
GridPosition Transpose(GridPosition cell) { return {cell.column, cell.row}; }
// The transpose comes first: (1, 2) goes to (2, 1) and then to (2, 9).
GridPosition QuarterTurn(GridPosition cell) { return LeftToRight(Transpose(cell)); }
GridPosition HalfTurn(GridPosition cell) { return LeftToRight(TopToBottom(cell)); }
GridPosition ThreeQuarterTurn(GridPosition cell) { return TopToBottom(Transpose(cell)); }
GridPosition AntiTranspose(GridPosition cell) { return HalfTurn(Transpose(cell)); }

struct Symmetry {
  std::string_view name;
  bool Settings::*isOn;
  std::vector<CellMap> maps;
};

// No list names the cell itself. With it added, each set is closed, so a group comes out the same
// whichever of its cells it starts from.
const Symmetry kSymmetries[] = {
    {"rotate_180", &Settings::rotate180, {HalfTurn}},
    {"rotate_all", &Settings::rotateAll, {QuarterTurn, HalfTurn, ThreeQuarterTurn}},
    {"mirror_horizontal", &Settings::mirrorHorizontal, {LeftToRight}},
    {"mirror_vertical", &Settings::mirrorVertical, {TopToBottom}},
    {"mirror_all", &Settings::mirrorAll, {LeftToRight, TopToBottom, HalfTurn}},
    {kFullSymmetry,
     &Settings::mirrorAndRotate,
     {TopToBottom, HalfTurn, LeftToRight, QuarterTurn, AntiTranspose, ThreeQuarterTurn, Transpose}},
    {kNoSymmetry, &Settings::random, {}},
};

}  // namespace

std::string GetSymmetry(const Settings& settings, Random& random) {
  std::vector<std::string_view> names;
  for (const Symmetry& symmetry : kSymmetries) {
    if (settings.*symmetry.isOn) names.push_back(symmetry.name);
  }
  // Only the front name is used, so the shuffle is the draw.
  ShuffleList(names, random);
  return std::string(names.empty() ? kNoSymmetry : names.front());
}

std::vector<CellMap> MapsOf(std::string_view symmetry) {
  for (const Symmetry& known : kSymmetries) {
    if (known.name == symmetry) return known.maps;
  }
  return {};
}

}  // namespace lanternfold::generator
