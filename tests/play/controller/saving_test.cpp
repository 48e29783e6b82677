// What the game saves and hints from a play state, with no board on screen.

#include <gmock/gmock.h>

#include "model/puzzle/sample_puzzles.h"
#include "play/controller/board_saver.h"
#include "play/controller/line_drawing.h"
#include "play/controller/smart_hints.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the state of a game not yet begun: one cell per puzzle cell, in the puzzle's order, with
// the digit of a given and 0 elsewhere. The tests rely on that order being row by row: in a 6 by 6
// puzzle index 6 is r2c1 and index 7 is r2c2.
PlayState Fresh(const PuzzleGrid& puzzle) {
  PlayState state;
  for (const auto& [position, cell] : puzzle.cells) {
    state.cells.push_back({.value = cell.isGiven ? cell.value : 0});
  }
  return state;
}

TEST(Saving, WritesTheCellsCluesCagesAndLinesOfAPlayState) {
  const auto puzzle = Puzzle("", 6);
  PlayState state = Fresh(*puzzle);
  state.cells[6] = {.value = 4, .secondaryNotes = {-2}, .highlights = {1, 3}, .stampIndex = 2};
  state.cells[7] = {.notes = {5}, .notation = NotesNotation::NotesCenter};
  // isSandwich decides the list a clue is saved in: the first goes to sandwichClues and the second
  // to otherClues, while cages go to killerClues.
  const ClueWorking working{
      .clues = {{.position = {0, 2}, .isSandwich = true, .considered = {true, false}},
                {.position = {7, 1}, .isMarkedDone = true}},
      .cages = {{.position = {2, 1}, .considered = {false, true}}}};
  state.drawnLines = {MakeDrawnLine({{1, 1}, {1, 2}}, 3, false)};

  const LevelSave save = CaptureSave(state, working, *puzzle, 12.5f);
  EXPECT_EQ(save.elapsedSeconds, 12.5f);
  ASSERT_EQ(save.cells.size(), 36u);
  EXPECT_TRUE(save.cells[0].isStartingDigit);
  // A given saves no note type. The two cells filled in above do save one, which is Corner where
  // the notation was left alone, as at index 6.
  EXPECT_EQ(save.cells[0].noteType, std::nullopt);
  // Compares the whole cell, so what is left out here, such as notes or isStartingDigit, must have
  // its default.
  EXPECT_EQ(save.cells[6], (SavedCell{.position = {2, 1},
                                      .value = 4,
                                      .secondaryNotes = {-2},
                                      .noteType = SavedCell::NoteType::Corner,
                                      .colors = {1, 3},
                                      .stampIndex = 2}));
  EXPECT_EQ(save.cells[7].noteType, SavedCell::NoteType::Center);
  EXPECT_THAT(save.sandwichClues, ElementsAre(SavedClue{{0, 2}, false, {true, false}}));
  EXPECT_THAT(save.otherClues, ElementsAre(SavedClue{{7, 1}, true, {}}));
  EXPECT_THAT(save.killerClues, ElementsAre(SavedClue{{2, 1}, false, {false, true}}));
  EXPECT_THAT(save.drawnLines, ElementsAre(SavedLine{{1, 1}, {1, 2}, 3, false}));
}

TEST(Saving, RestoringASaveGivesBackThePlayStateItWasTakenFrom) {
  const auto puzzle = Puzzle("", 6);
  const EntryRules rules{.stampColorIndex = 3, .paletteSize = 9};
  PlayState state = Fresh(*puzzle);
  // highlightIndex matches the last of the highlights, and stampColorIndex differs from the 3 in
  // the rules, so the round trip shows that a saved stamp colour wins over the chosen one.
  state.cells[6] = {.value = 4,
                    .secondaryNotes = {-2, 5},
                    .highlights = {1, 3},
                    .highlightIndex = 3,
                    .stampIndex = 2,
                    .stampColorIndex = 2};
  state.cells[7] = {.notes = {5, 1}, .notation = NotesNotation::NotesCenter};
  const LevelSave save = CaptureSave(state, {}, *puzzle, 0);
  // Restoring starts from a fresh state and is given only the saved cells, so the clues and the
  // time can be left empty above.
  const PlayState back = RestoredState(Fresh(*puzzle), *puzzle, save.cells, rules);
  EXPECT_THAT(back.cells, ::testing::ElementsAreArray(state.cells));
  EXPECT_THAT(back.cells[7].notes, ElementsAre(5, 1)) << "in the order entered";

  // What the board cannot take is passed over, one entry at a time.
  const std::vector<SavedCell> odd = {
      {.position = {1, 1}, .value = 2, .notes = {3}},
      {.position = {9, 9}, .value = 1},
      {.position = {2, 2}, .colors = {4, 12, -4, 2}, .stampIndex = 9},
      {.position = {2, 3}, .stampIndex = 3, .stampColorIndex = -1},
      {.position = {2, 4}, .value = 8},
      {.position = {2, 5}, .notes = {7, -9}},
  };
  // r2c2 keeps only colour 2: 12 is above the palette size of 9, and 4 together with -4 leaves
  // nothing. r9c9 lies off the small board and is skipped without disturbing the entries after it.
  const PlayState restored = RestoredState(Fresh(*puzzle), *puzzle, odd, rules);
  EXPECT_EQ(restored.cells[0], Fresh(*puzzle).cells[0]) << "a shown given keeps its digit";
  EXPECT_THAT(restored.cells[7].highlights, ElementsAre(2)) << "12 is beyond the palette";
  EXPECT_EQ(restored.cells[7].stampIndex, 0) << "no such stamp";
  EXPECT_EQ(restored.cells[8].stampColorIndex, 3) << "the chosen colour";
  // No key enters a digit beyond the small board's, but a save that holds one is read as it is.
  EXPECT_EQ(restored.cells[9].value, 8);
  EXPECT_THAT(restored.cells[10].notes, ElementsAre(7, -9));
}

// A digit and an empty cell, each with a note of either kind.
TEST(Saving, UnderSingleNotationACellKeepsOneListOfNotes) {
  const LevelSave save{.cells = {{{1, 1}, 4, {2}, {3}}, {{1, 2}, 0, {2}, {3}}}};
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single ? "single" : "double");
    // Under single notation, storing keeps the 2 in both cells and drops the 3. Restoring drops
    // both notes beside the digit 4 but leaves the empty cell as it was saved.
    EXPECT_THAT(SaveToStore(save, single).cells,
                single ? ElementsAre(SavedCell{{1, 1}, 4, {2}}, SavedCell{{1, 2}, 0, {2}})
                       : ElementsAre(save.cells[0], save.cells[1]));
    // A note restored beside a digit would turn the digit into another note.
    EXPECT_THAT(SaveToRestore(save, single).cells,
                single ? ElementsAre(SavedCell{{1, 1}, 4}, save.cells[1])
                       : ElementsAre(save.cells[0], save.cells[1]));
  }
}

TEST(Saving, TheSmartHintNamesWrongDigitsBeforeAnyStep) {
  const auto puzzle = Puzzle("");
  PlayState state = Fresh(*puzzle);
  EXPECT_THAT(SmartHintFor(state, *puzzle), testing::Not(IsEmpty()));
  state.cells[9].value = 5;   // r2c1 holds 4.
  state.cells[10].value = 5;  // r2c2 is right.
  // The two 5s share row 2, yet only the wrong one is named, so the hint goes by the solution and
  // not by clashes.
  EXPECT_THAT(SmartHintFor(state, *puzzle), ElementsAre("R2c1 is entered incorrectly."));
}

}  // namespace
}  // namespace lanternfold
