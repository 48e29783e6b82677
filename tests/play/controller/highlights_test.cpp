/*
 * Plays boards and checks what the cells show: highlight shades, error marks, lifted fog and, at
 * the end, whole pictures. Shades and Mistakes reduce the board to short strings, so that a test
 * can state what it expects as text. Options are set before the selection, move or refresh that is
 * to show them, and the cells are read after it.
 */
#include "board/board_geometry.h"
#include "board/marks/puzzle_marks.h"
#include "play/play_test.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

class HighlightsTest : public PlayTest {
 protected:
  // A letter for each cell: selected, same digit, area, noted or plain.
  static std::string Shades(const std::vector<GridPosition>& cells) {
    const Theme& theme = CurrentTheme();
    std::string letters;
    for (GridPosition cell : cells) {
      const Color color = CellAt(cell).GetBackgroundColor();
      letters += color == theme.cellMainHighlight         ? 'S'
                 : color == theme.cellSecondaryHighlight  ? 'D'
                 : color == theme.cellTertiaryHighlight   ? 'A'
                 : color == theme.cellQuaternaryHighlight ? 'N'
                                                          : '.';
    }
    return letters;
  }

  static std::string Mistakes() {
    // The names run together in the order FindAll returns the cells, so expected texts must follow
    // it.
    std::string cells;
    for (const CellObject* cell : FindAll<CellObject>()) {
      if (cell->IsError()) cells += cell->GetPosition().ToStringHintNotation();
    }
    return cells;
  }
};

TEST_F(HighlightsTest, TheSelectionShowsItsDigitAndWhatItSeesAsTheSettingsAllow) {
  using Area = Settings::HighlightArea;
  using Number = Settings::HighlightNumber;
  Play();
  Select({{5, 5}});
  Digit(7, {kShift});
  Enter({1, 1}, 7);
  // With r1c1 holding 7, the probes are the cell itself (S), the 7 in r7c5 (D), a cell in its row
  // and one in its box (A), r5c5 with only a note of 7 (N), and r4c4, which has no tie to it.
  // FilledCellsOnly turns the N into a plain cell.
  const std::vector<GridPosition> probes{{1, 1}, {7, 5}, {1, 9}, {3, 3}, {5, 5}, {4, 4}};
  for (const auto& [area, number, expected] :
       {std::tuple{Area::On, Number::On, "SDAAN."},
        {Area::SingleSelectionOnly, Number::FilledCellsOnly, "SDAA.."},
        {Area::Off, Number::Off, "S....."}}) {
    Options().highlightArea = area;
    Options().highlightNumber = number;
    Select({{1, 1}});
    EXPECT_EQ(Shades(probes), expected);
  }

  Options().highlightNumber = Number::On;
  for (const auto& [area, expected] :
       {std::pair{Area::On, "S.A..."}, {Area::SingleSelectionOnly, "S....."}}) {
    Options().highlightArea = area;
    // Two selected cells shade only what both see: r1c9 is in their common row, while r3c3 is in
    // the box of r1c1 alone and r7c5 in the column of r1c5 alone. The 7s are not shown either.
    Select({{1, 1}, {1, 5}});
    EXPECT_EQ(Shades(probes), expected);
  }
}

TEST_F(HighlightsTest, WithoutASelectionTheChosenDigitShows) {
  const std::vector<GridPosition> oneAndSeven{{9, 2}, {7, 5}};
  Play();
  Digit(7);
  EXPECT_EQ(Shades(oneAndSeven), "..") << "only the pad chooses a digit in selection mode";
  ClickPad(7);
  EXPECT_EQ(Shades(oneAndSeven), ".D");

  UseToolMode();
  Play();
  // Tool mode starts with the digit 1 chosen, so the 1 in r9c2 shows at once. V goes to the
  // highlighter, where neither digit is shown.
  EXPECT_EQ(Shades(oneAndSeven), "D.");
  Press(Key::V);
  EXPECT_EQ(Shades(oneAndSeven), "..");
}

TEST_F(HighlightsTest, MistakesAreWrongDigitsOrClashes) {
  using Shown = Settings::ShowMistakes;
  Play();
  Enter({1, 1}, 2);
  Enter({1, 2}, 2);
  Enter({5, 1}, 4);
  // The 2 in r1c1 is wrong and clashes with the right 2 in r1c2; the 4 in r5c1 is wrong but
  // clashes with nothing. So On names the first and last, and DuplicatesOnly the two 2s.
  for (const auto& [shown, expected] :
       {std::pair{Shown::On, "r1c1r5c1"}, {Shown::DuplicatesOnly, "r1c1r1c2"}, {Shown::Off, ""}}) {
    Options().showMistakes = shown;
    Manager().OnHighlightingChanged();
    Frames();
    EXPECT_EQ(Mistakes(), expected);
  }
}

TEST_F(HighlightsTest, CompleteDigitsAndTheSameDigitFollowErasingAndUndo) {
  Play(SamplePuzzle("style:classic", 6, 2));
  const auto showsOnes = [&] {
    // The 1 in r1c1 is the last one missing and also the selected cell's digit, so completing the
    // digit and shading the 1 in r2c4 must come and go together.
    EXPECT_EQ(Manager().IsDigitComplete(1), Shades({{2, 4}}) == "D");
    return Manager().IsDigitComplete(1);
  };
  Enter({1, 1}, 1);
  EXPECT_TRUE(showsOnes());
  Press(Key::Delete);
  EXPECT_FALSE(showsOnes());
  Undo();
  EXPECT_TRUE(showsOnes());
  Redo();
  EXPECT_FALSE(showsOnes());
}

TEST_F(HighlightsTest, ARightDigitLiftsTheFogFromGivensAndMarksUntilItIsUndone) {
  Play(
      SamplePuzzle("style:classic\nfogPositions:7,1:7,2:7,3:7,4\n"
                   "cornerData:quadruple:6,2:91\ncornerData:quadruple:6,3:1"));
  const auto marks = FindAll<PuzzleCornerDataObject>();
  const auto isInFront = [&](int mark) {
    return marks[mark]->text->SortingOrder() > BoardOrder::kFog;
  };
  EXPECT_FALSE(isInFront(0));
  EXPECT_TRUE(isInFront(1));

  Enter({7, 2}, 9);
  EXPECT_EQ(Content({7, 2}), "9") << "a given under fog takes digits like any cell";
  // r6c2 touches r7c1, r7c2 and r7c3 but not r7c4, which is why one fogged cell remains. The 9
  // entered in r7c2 gives way to the given and leaves no mistake behind.
  Enter({6, 2}, 9);
  EXPECT_EQ(Content({7, 1}) + Content({7, 2}) + Content({7, 3}) + Content({7, 4}), "345");
  EXPECT_EQ(Manager().GetCurrentFogPositions(), (std::vector<GridPosition>{{7, 4}}));
  EXPECT_EQ(Mistakes(), "");
  EXPECT_TRUE(isInFront(0));

  Undo();
  EXPECT_EQ(Manager().GetCurrentFogPositions().size(), 4u);
  EXPECT_FALSE(isInFront(0));
}

// Through the controller's own routes, and from a save: each cell eases to its goal and then
// leaves the frame alone, and working out every cell's looks afresh changes no pixel.
TEST_F(HighlightsTest, AfterEveryMoveTheCellsComeToRestShowingTheirGoal) {
  // A running clock on screen could change the picture between two paints.
  Options().timer = Settings::Timer::Off;
  Options().performance = Settings::PerformanceSetting::BatterySaver;
  Play(SamplePuzzle("style:thermo\nline:1,1:1,2:1,3\nfogPositions:4,4:4,5:5,5"));
  const auto picture = [&] {
    Paint();
    return platform.display.PixelHash();
  };
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"a digit on the line",
       [&] {
         Enter({1, 2}, 2);
       }},
      {"a right digit beside the fog",
       [&] {
         Enter({4, 3}, 5);
       }},
      {"a wrong one",
       [&] {
         Enter({5, 4}, 1);
       }},
      {"a colour",
       [&] {
         Select({{3, 3}, {5, 5}}), Manager().OnHighlightSelected(2);
       }},
      {"an undo", [&] { Undo(); }},
      {"a drawn line",
       [&] {
         Sweep({{1, 1}, {2, 2}});
       }},
      {"the save", [&] { Resume(); }},
      {"a theme", [&] { ThemeManager::instance->SetThemeByName("LNF Default Dark"); }},
  };
  for (const auto& [move, make] : moves) {
    SCOPED_TRACE(move);
    make();
    Settle();
    for (const CellObject* cell : FindAll<CellObject>()) {
      ASSERT_FALSE(cell->IsEasing()) << cell->GetPosition().ToStringHintNotation();
    }
    const std::size_t shown = picture();
    ThemeManager::instance->OnThemeChanged();
    Settle();
    EXPECT_EQ(picture(), shown);
  }
}

}  // namespace
}  // namespace lanternfold
