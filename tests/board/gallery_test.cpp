/*
 * Builds the boards of kGallery, paints them and judges the result by object names, by pixel
 * colours and by a hash of the whole picture. Show puts up a board, Play and Decorate add what a
 * player would have left on it, and time then advances before anything is painted or sampled.
 * Because the helpers write into the cells of the current board, they have to follow Show. The
 * theme is global, so the loops set it before they show a board.
 */
#include <set>

#include "board/board_test.h"
#include "board/cells/cell_stamp.h"
#include "board/lines/line_object.h"
#include "support/text.h"

namespace lanternfold {
namespace {

class GalleryTest : public BoardTest {
 protected:
  // What a player may have done halfway through.
  void Play() {
    // AddNote is given no notation, so the notation has to be set on the cell before the digits go
    // in. That is how r1c3 comes to hold all nine digits twice, once as corner notes and once as
    // centre notes.
    const auto note = [](CellObject& cell, CellObject::NotesNotation kind,
                         const std::vector<int>& notes) {
      cell.SetNotesNotation(kind);
      for (const int digit : notes) cell.AddNote(digit);
    };
    using enum NotesNotation;
    note(At(1, 1), NotesCorner, {1, 2, 5, 7, 9});
    note(At(1, 2), NotesCorner, {3, -8});
    note(At(1, 3), NotesCorner, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    note(At(1, 3), NotesCenter, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    note(At(2, 5), NotesCenter, {2, 3, 6});
    note(At(3, 2), NotesCorner, {4, 6, 9});
    note(At(4, 2), NotesCenter, {5, 7});
    note(At(6, 3), NotesCenter, {1, 3});
    At(3, 6).SetValue(2);
    At(5, 1).SetValue(9);
    At(5, 1).SetError(true);
    At(6, 5).SetHighlight("3;7;8");
    host_->OnCellPressed(At(5, 5));
    // Reported once, after all the edits, so that they reach the host as a single change.
    host_->OnGameStateChanged();
  }

  void Decorate() {
    for (int column = 1; column <= kGridSize; ++column) {
      At(7, column).SetHighlight(column);
      // A value of 0 leaves the cell empty. Column 4 gets the digit 4 and no note, while column 5
      // stays empty and gets the note 5, so row 7 shows digits and notes in turn, each on a
      // highlight of its own.
      At(7, column).SetValue(column % 2 == 0 ? column : 0);
      if (column % 2 == 1) At(7, column).AddNote(column);
      At(9, 9).SetHighlight(column);
      // The last argument is the stamp's colour: columns 1, 2 and 3 give 2, 3 and 1, and then the
      // cycle starts again.
      if (column <= kStampCount) At(9, column).SetStamp(column, false, column % 3 + 1);
    }
    Line alongEdge({{3, 8}, {3, 9}, {4, 9}}, "drawnLine:6");
    // On the edge, a position means the top left corner of its cell, so r3c8 becomes the point
    // (7.5, -2.5) instead of (8, -3).
    alongEdge.onEdge = true;
    for (const Line& line : {alongEdge, Line({{1, 7}, {1, 8}, {2, 9}}, "drawnLine:8")}) {
      Instantiate<LineObject>(LineObjectPrefab, *host_->board.puzzleObj).Initialize(line);
    }
  }
};

TEST_F(GalleryTest, EveryKindOfObjectIsBuiltAndPaintedInALightAndADarkTheme) {
  // Filled across both themes and all boards, so a kind counts as built once a single board has
  // made it.
  std::set<std::string> built;
  for (const auto& [theme, suffix] :
       {std::pair{"LNF Default", "light"}, {"LNF Default Dark", "dark"}}) {
    ThemeManager::instance->SetThemeByName(theme);
    for (const GalleryBoard& board : kGallery) {
      Show(board.lines, board.size);
      Play();
      Advance(0.3);
      Screenshot("board-" + std::string(board.name) + "-" + suffix);
      for (const SceneObject* child : host_->board.puzzleObj->Children()) {
        built.insert(child->Name());
        // Several families share one kind of view.
        if (const auto* view = child->Get<LineView>()) {
          // The modifiers are cut off: "renban/endShort" is entered as "renban".
          built.emplace(Split(view->GetLine().lineType, '/').front());
        }
      }
    }
  }
  // Names of objects and families of lines stand side by side here, since both end up in the same
  // set. The check runs one way only: a kind that is built but not listed goes unnoticed, so a new
  // kind has to be added by hand to be covered.
  constexpr std::string_view kKinds =
      "Cell Clue CornerMark CellMark Arrow Thermometer BetweenLine Line "
      "arrow pill_arrow three_pill_arrow thermo index lockout renban_thermo renban between "
      "parity_bridge zipper ziffer CentreMark mod_6_fibonacci DirectionArrow golden_sparkles_one "
      "grey_worm_seven CageRangeLessThan CageRangePlus even odd max fortress moat min circle50 "
      "glow_cell dotted_edge_up leftArrow TrioCircle TrioSquare BlackDot WhiteDot XEdge VEdge "
      "QuestionEdge Battenburg BlackDiamond WhiteDiamond RatioDot DifferenceDot SumDot "
      "RegionLines Diagonal";
  for (const std::string_view kind : Split(kKinds, ' ')) {
    EXPECT_TRUE(built.contains(std::string(kind))) << kind;
  }
}

TEST_F(GalleryTest, DigitsAndNotesStandOutFromEveryPaintedCellInEveryTheme) {
  for (const Theme* theme : ThemeManager::instance->allThemes) {
    ThemeManager::instance->SetTheme(*theme);
    Show("variant:fortress\nstamp:fortress:8:1\ntag:valentines_2024");
    Play();
    Decorate();
    Advance(0.3);
    Screenshot("board-marks-of-play-" + theme->themeName);
    // The painted pixels, against the inks that the cells chose.
    for (const GridPosition cell : {GridPosition{7, 1}, {7, 3}, {7, 5}, {7, 7}, {7, 9}, {8, 1}}) {
      // Samples to the lower right of the centre, for r7c1 at (1.3, -7.3). The cells taken from
      // row 7 are the odd columns, whose value is 0, so no digit lies over the ground being
      // measured. The ink of valueText is checked there all the same.
      const Color ground = PixelAt(World(CellCentre(cell) + Vec2{0.3f, -0.3f}));
      const CellObject::Views& views = At(cell.row, cell.column).views;
      EXPECT_GE(ContrastRatio(views.valueText->GetColor(), ground), 4.5f)
          << theme->themeName << cell;
      EXPECT_GE(ContrastRatio(views.notesText->GetColor(), ground), 4.5f)
          << theme->themeName << cell;
    }
  }
}

TEST_F(GalleryTest, AMistakeStandsOutInARedColumn) {
  Show("variant:159");
  At(5, 1).SetError(true);
  Advance(0.3);
  Screenshot("board-mistake-in-red-column");
  const auto nearBorder = [&](GridPosition cell) {
    // A point 0.39 from the centre lies just inside the border at 0.5. Both cells compared are in
    // column 1, so the contrast between them has to come from the error on r5c1.
    return PixelAt(World(CellCentre(cell) + Vec2{0.39f, 0}));
  };
  EXPECT_GT(ContrastRatio(nearBorder({5, 1}), nearBorder({4, 1})), 2);
}

TEST_F(GalleryTest, NothingShowsThroughFog) {
  const auto pictureOf = [&](const std::string& lines) {
    // Position 0,0 is outside the grid, whose rows and columns start at 1. No size is passed, so
    // the gallery boards are shown at the same size as the bare one; a different size would change
    // the hash by itself.
    Show("noFogPositions:0,0\n" + lines);
    At(3, 6).SetHighlight("3;7");
    At(1, 1).AddNote(4);
    // Under the battery saver the background rests. If it moved, two pictures could differ without
    // anything showing through the fog.
    TheSettings().performance = Settings::PerformanceSetting::BatterySaver;
    ThemeManager::instance->OnThemeChanged();
    Advance(0.3);
    Paint();
    return platform.display.PixelHash();
  };
  // The reference picture has the same highlight and note as the others, so only the lines of a
  // gallery board can make a difference.
  const std::size_t bare = pictureOf("");
  for (const GalleryBoard& board : kGallery) {
    if (!ListContains(std::array{"busy", "lines", "overlays"}, board.name)) continue;
    EXPECT_EQ(pictureOf(std::string(board.lines)), bare) << board.name;
  }
}

}  // namespace
}  // namespace lanternfold
