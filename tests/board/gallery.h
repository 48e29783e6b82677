/*
 * Supplies the puzzles that board tests draw. One fixed grid gives the digits, and lines of puzzle
 * text add styles, cages, lines, stamps and clues. BoardOf joins the two into a single text and
 * parses it, so a test can pass it a line of its own or the lines and size of a gallery entry. The
 * constants hold only text; no puzzle exists until BoardOf is called.
 */
#pragma once

// Boards that between them show everything that the builder can draw. They are pictures, not
// puzzles: their marks need not agree with their digits.

#include <memory>
#include <string>
#include <string_view>

#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// The literals join into one string of 81 characters without separators, so a digit is found by
// its row-major index: r2c1 is at index 9 and is a 6. A smaller board is cut from this same grid,
// so a 6 by 6 one still contains digits above 6, such as the 7 in r1c5.
inline constexpr std::string_view kBoardDigits =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";

// The top-left `size` rows and columns of those digits, with more lines of puzzle text. The givens
// are r2c2, r2c7, r4c4, r4c9, r6c1, r6c6, r8c3 and r8c8.
inline std::shared_ptr<PuzzleGrid> BoardOf(std::string_view lines, int size = kGridSize) {
  // Each cell line added below starts with its own line break, so the caller's text needs none at
  // its end and may be empty.
  std::string text(lines);
  for (int row = 1; row <= size; ++row) {
    for (int column = 1; column <= size; ++column) {
      // The remainder of a negative difference is 0 only for multiples of 5, so r6c1, with -5, is
      // a given and r2c1, with -1, is not. At size 6 only r2c2, r4c4, r6c1 and r6c6 are left.
      const bool isGiven = row % 2 == 0 && (column - row) % 5 == 0;
      // For r2c2 this adds the line cell:2:2:7:true.
      text += "\ncell:" + std::to_string(row) + ":" + std::to_string(column) + ":" +
              kBoardDigits[GridPosition(row, column).Index()] + (isGiven ? ":true" : ":false");
    }
  }
  return PuzzleGrid::ParsePuzzleGrid(text);
}

// Marks overlap here on purpose of the picture: r2c8, for one, lies on two lines. The text starts
// with a line break and keeps its indentation, so it relies on the parser accepting both.
inline constexpr std::string_view kBusyBoard = R"(
  style:killer_thermo_pill_arrow_kropki
  variant:renban
  cage:1,1:1,2:2,1
  cage:1,3:1,4:2,3:2,4
  cage:1,7:1,8:1,9:2,9
  cage:3,1:3,2:4,1
  cage:4,5:5,4:5,5:5,6:6,5
  cage:5,7:5,8:6,8
  cage:5,1:6,1:6,2
  cage:8,3:9,3:9,4
  cage:hideSum:7,1:8,1:9,1:9,2
  cage:7,4:7,5
  cage:9,7:9,8:9,9
  cage:3,4
  line:3,6:2,7:2,8:3,9:4,9
  line:2,8:3,8:4,7
  line:renban_thermo:5,2:4,3:3,3
  line:german_whispers:1,5:2,5:2,6:1,6
  line:renban:6,3:6,4:7,3:8,2
  arrowLine:7,6:8,7:8,8:8,9
  arrowLine:7,9:6,9:5,9
  pillArrowLine:8,4:8,5:9,6:9,5)";

// The views own nothing, so a board made outside kGallery needs text that outlives it. Leaving out
// the size gives the full grid.
struct GalleryBoard {
  std::string_view name;
  std::string_view lines;
  int size = kGridSize;
};

// Entries written for a 6 by 6 board must give the size as their third value, or they are drawn on
// the full grid. Positions may lie outside the board: worms starts a line at 0,1, and the clues in
// marks stand in row or column 0 or 10, one step beyond the edge. In irregular, the six containers
// of six cells cover all 36 cells without overlap, which an edit should preserve. In fog, the cage
// from r3c3 to r3c5 runs from cleared cells into one that is not listed as clear.
inline constexpr GalleryBoard kGallery[] = {
    {"busy", kBusyBoard},
    {"lines", R"(
      style:pill_arrow
      variant:index_lines
      variant:lockout_lines
      variant:between_lines
      variant:parity_bridge
      variant:zipper_lines
      variant:ziffer_lines
      line:three_pill_arrow:1,1:2,1:3,1:4,2:4,3
      line:arrow/overrideColor=220=60=60:1,2:2,3:3,3
      line:index:1,4:1,5:2,6:3,6
      line:lockout:1,7:2,8:2,9:3,9
      line:between:3,4:4,4:4,5:5,6
      line:parity_bridge:3,7:4,7:4,8:5,9
      line:zipper:5,1:5,2:5,3:6,3:6,2
      line:ziffer:5,4:6,4:6,5:6,6
      line:dutch_whispers/drawBulb:7,1:8,1:9,1
      line:entropic/fadeAlphaIn/fadeAlphaOut:7,2:9,2
      line:modular_line/startShort/endShort:7,3:8,3:9,3
      line:region_sum_line:7,4:8,4:9,4
      line:sequence_line:7,5:8,5:9,5
      line:alternating_parity_line:7,6:8,6:9,6
      line:anti_renban:7,7:8,7:9,7
      line:palindrome:6,7:6,8:7,8:8,8:9,8
      line:custom_red:7,9:8,9:9,9)"},
    {"worms", R"(
      style:mod_6_fibonacci
      line:mod_6_fibonacci/golden_mod_6/truncateStart:0,1:1,1:1,2:2,3:2,4
      line:mod_6_fibonacci/blue_mod_6:1,4:1,5:1,6:2,6
      stamp:golden_sparkles_one:3:1
      stamp:green_sparkles_two:3:2
      stamp:blue_sparkles_three:3:3
      stamp:red_sparkles_top_left:3:4
      stamp:purple_sparkles_top_right:3:5
      stamp:golden_sparkles_bottom_left:3:6
      stamp:green_sparkles_bottom_right:4:1
      stamp:blue_sparkles_center_top:4:2
      stamp:red_sparkles_center_right:4:3
      stamp:purple_sparkles_center_bottom:4:4
      stamp:golden_sparkles_center_left:4:5
      stamp:grey_worm_one:5:1
      stamp:grey_worm_two:5:2
      stamp:grey_worm_three:5:3
      stamp:grey_worm_four:5:4
      stamp:grey_worm_five:5:5
      stamp:grey_worm_six:5:6
      stamp:grey_worm_seven:6:2)",
     6},
    {"overlays", R"(
      style:cage_range
      variant:fortress
      variant:moat
      cage:hideSum:1,1:1,2:1,3
      evenCell:2:1
      oddCell:2:2
      maxCell:2:3
      minCell:2:4
      stamp:fortress:4:1
      stamp:fortress:4:2
      stamp:fortress:5:2
      stamp:moat:4:4
      stamp:moat:4:5
      stamp:circle50:1:5
      stamp:glow_cell:1:6
      stamp:dotted_edge_right:2:8
      stamp:dotted_edge_up:2:8
      stamp:dotted_edge_left:2:8
      stamp:dotted_edge_down:2:8
      stamp:upArrow:4:7
      stamp:rightArrow:4:8
      stamp:leftArrow:4:9
      stamp:downArrow:5:7
      clone:1:8,1:8,2:9,1
      clone:2:8,4:8,5:9,4
      clone:3:8,7:8,8:9,7
      cellData:cornerText:6,4:12)"},
    {"marks", R"(
      style:partial_kropki_partial_xv_battenburg
      variant:partial_parity_kropki
      variant:ratio
      variant:sum_dot
      edgeType:1:1:1:2:blackDot
      edgeType:2:1:2:2:whiteDot
      edgeType:1:3:2:3:xEdge
      edgeType:1:4:1:5:vEdge
      edgeType:2:5:2:6:questionEdge
      edgeType:3:1:3:2:blackDiamond
      edgeType:4:1:4:2:whiteDiamond
      edgeType:3:5:3:6:ratioDot
      edgeType:4:4:4:5:differenceDot
      edgeType:4:3:5:3:sumDot
      cornerData:quadruple:7,1:1,2,3,4
      cornerData:exclusion:7,4:5,6,7
      cornerData:quadruple_max:8,2:9
      cornerData:dot_com:7,8:+
      cornerData:other:5,8:A
      clue:0:2:15
      clue:3:0:0
      clue:4:0:x
      clue:0:5:23:little_killer:bottomRight
      clue:10:4:8:little_killer:topLeft
      clue:6:10:41:little_killer:bottomLeft
      clue:2:10:135:outside)"},
    {"trio", "style:trio\nvariant:vertical_six_by_six\nvariant:diagonal", 6},
    {"irregular", R"(
      style:irregular
      variant:159
      variant:zone
      cage:3,2:3,3:4,3:4,4
      cellContainer:1,1:1,2:1,3:1,4:2,1:2,2
      cellContainer:1,5:1,6:2,5:2,6:3,6:4,6
      cellContainer:2,3:2,4:3,2:3,3:3,4:3,5
      cellContainer:3,1:4,1:5,1:6,1:6,2:5,2
      cellContainer:4,2:4,3:4,4:4,5:5,3:5,4
      cellContainer:5,5:5,6:6,3:6,4:6,5:6,6)",
     6},
    {"fog", R"(
      style:killer_thermo_xv_kropki
      noFogPositions:1,1:1,2:1,3:2,1:2,2:2,3:3,1:3,2:3,3:3,4:4,3:4,4
      cage:3,3:3,4:3,5
      cage:8,8:8,9
      line:1,2:2,3:2,4:2,5
      line:8,1:8,2:9,2
      evenCell:9:9
      cornerData:quadruple:3,1:1,9,8,5
      cornerData:quadruple:1,8:1,2
      cellData:cornerText:1,7:5)"},
};

}  // namespace lanternfold
