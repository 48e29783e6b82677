/*
 * Covers the state of a game in play, from the entries of one cell up to the history of whole
 * states. Cell edits go through methods that take the CellRules of the cell, and PlayHistory
 * stores PlayState snapshots and hands earlier or later ones back. Whether two snapshots count as
 * different decides what undo and redo can reach, so several tests turn on that comparison.
 */
#include "model/play/play_state.h"

#include <gmock/gmock.h>

#include "model/play/play_history.h"
#include "model/puzzle/sample_puzzles.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum NotesNotation;

constexpr CellRules kDouble{.preferredNotation = NotesCorner};
constexpr CellRules kSingle{.isSingleNotation = true, .preferredNotation = NotesCorner};

// With both notations in use, corner notes live in notes and centre notes in secondaryNotes,
// whichever was written first.
TEST(CellEntries, NotesGoWhereTheNotationSays) {
  CellEntries cell{.notation = NotesCenter};
  cell.AddNote(3, kDouble);
  cell.notation = NotesCorner;
  cell.AddNote(-5, kDouble);
  EXPECT_THAT(cell.notes, ElementsAre(-5));
  EXPECT_THAT(cell.secondaryNotes, ElementsAre(3));
  EXPECT_TRUE(cell.ContainsCenterNote(3, kDouble));
  EXPECT_FALSE(cell.ContainsNote(3, true, kDouble));

  // Under single notation a digit gives way to the note, and it stays as a note of its own.
  CellEntries single{.value = 7};
  single.AddNote(2, kSingle);
  EXPECT_EQ(single.value, 0);
  EXPECT_THAT(single.notes, ElementsAre(7, 2));

  // On a six-by-six board the 1/9 note stands for 1 and 6.
  CellEntries small;
  small.AddNote(kOneNineNote, CellRules{.highestDigit = 6});
  EXPECT_THAT(small.notes, ElementsAre(1, 6));

  const CellRules given{.isGiven = true, .solution = 4};
  CellEntries shown{.value = 4};
  // A given cell ignores the note. ShowsGiven also compares the value with the solution, so 5
  // against 4 fails below.
  shown.AddNote(1, given);
  EXPECT_THAT(shown.notes, IsEmpty());
  EXPECT_TRUE(shown.ShowsGiven(given));
  EXPECT_FALSE(CellEntries{.value = 5}.ShowsGiven(given));
}

TEST(CellEntries, ACellThatLosesItsLastNoteTakesTheNotationThePlayerPrefers) {
  CellEntries cell{.notation = NotesCenter};
  cell.AddNote(1, kDouble);
  cell.AddNote(2, kDouble);
  // Note 2 is still there after this, so the notation holds; removing it too resets the cell to
  // kDouble's corner notation.
  cell.RemoveNote(1, false, kDouble);
  EXPECT_EQ(cell.notation, NotesCenter);
  cell.RemoveNote(2, false, kDouble);
  EXPECT_EQ(cell.notation, NotesCorner);

  cell.SetValue(0);
  cell.notes = {4};
  cell.SetValue(6);
  EXPECT_THAT(cell.notes, IsEmpty());
}

TEST(CellEntries, ColoursJoinOrReplaceAndStayInOrder) {
  CellEntries cell;
  // The second 5 neither duplicates the colour nor switches it off. A negative index removes its
  // colour, false replaces the whole set, and 0 clears it.
  for (const int index : {5, 2, 5}) cell.SetHighlight(index, true);
  EXPECT_THAT(cell.highlights, ElementsAre(2, 5));
  cell.SetHighlight(-2, true);
  EXPECT_THAT(cell.highlights, ElementsAre(5));
  cell.SetHighlight(3, false);
  EXPECT_THAT(cell.highlights, ElementsAre(3));
  cell.SetHighlight(0, true);
  EXPECT_THAT(cell.highlights, IsEmpty());

  cell.SetStamp(2, true, 4);
  // The same stamp in another colour still takes the stamp away, yet the new colour is remembered.
  cell.SetStamp(2, true, 1);
  EXPECT_EQ(cell.stampIndex, 0);
  EXPECT_EQ(cell.stampColorIndex, 1);
}

PlayState TwoCells() { return {.cells = {CellEntries{}, CellEntries{}}}; }

TEST(PlayHistory, UndoAndRedoWalkTheMovesAndANewMoveEndsTheRedo) {
  PlayHistory history;
  PlayState state = TwoCells();
  // The starting state has to be recorded too, because Undo returns the state before the latest
  // one and gives nothing at the first.
  history.Record(state);
  state.cells[0].value = 3;
  history.Record(state);
  state.drawnLines = {Line({{1, 1}, {1, 2}}, "drawnLine:2")};
  history.Record(state);

  EXPECT_THAT(history.Undo()->drawnLines, IsEmpty());
  const std::optional<PlayState> first = history.Undo();
  EXPECT_EQ(first->cells[0].value, 0);
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(history.Redo()->cells[0].value, 3);
  EXPECT_TRUE(history.CanRedo());

  // The local state still holds the 3 and the line, as Undo and Redo only return copies. Recording
  // it drops the undone line state, so the next Undo leads to the state with just the 3.
  state.cells[1].value = 9;
  history.Record(state);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo());
  EXPECT_EQ(history.Undo()->cells[1].value, 0);
}

TEST(PlayHistory, AMoveIsItsCellsAndLinesAndNotTheOrderOfNotes) {
  PlayHistory history;
  PlayState state = TwoCells();
  state.cells[0].notes = {1, 2};
  history.Record(state);
  // Entered again in another order, the notes make no new state, so none to redo.
  state.cells[0].notes = {2, 1};
  history.Record(state);
  // Undo still returns a state here, but leaves nothing to redo.
  const std::optional<PlayState> before = history.Undo();
  EXPECT_THAT(before->cells[0].notes, ElementsAre(1, 2));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo());
}

TEST(PlayHistory, TheLastColourGivenIsPartOfAMoveThoughTheColoursStayAsTheyWere) {
  PlayHistory history;
  PlayState state = TwoCells();
  history.Record(state);
  // Colour 1 on and off again, and then all colours cleared.
  for (const int index : {1, -1, 0}) {
    state.cells[0].SetHighlight(index, true);
    history.Record(state);
  }
  // The last two states both have no highlights and differ only in highlightIndex, -1 against 0;
  // without that field this Undo would skip a step.
  EXPECT_EQ(history.Undo()->cells[0].highlightIndex, -1);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_THAT(history.Undo()->cells[0].highlights, ElementsAre(1));
}

TEST(PlayHistory, ADrawnLineDiffersByItsPathTypeSideAndNumber) {
  const Line drawn({{1, 1}, {1, 2}}, "drawnLine:2");
  Line onEdge = drawn, otherColour = drawn, renumbered = drawn, reversed = drawn;
  onEdge.onEdge = true;
  otherColour.lineType = "drawnLine:3";
  renumbered.index = 4;
  // Direction counts: the same cells walked backwards make another line.
  std::ranges::reverse(reversed.positions);
  for (const Line& changed : {onEdge, otherColour, renumbered, reversed}) {
    EXPECT_FALSE(changed.IsSame(drawn));
    PlayHistory history;
    PlayState state = TwoCells();
    state.drawnLines = {drawn};
    history.Record(state);
    state.drawnLines = {changed};
    history.Record(state);
    EXPECT_TRUE(history.Undo()->drawnLines.front().IsSame(drawn));
    EXPECT_TRUE(history.Redo()->drawnLines.front().IsSame(changed)) << "a move of its own";
  }
  EXPECT_TRUE(Line(drawn).IsSame(drawn));
}

TEST(PlayState, IsSolvedWhenEveryCellHoldsItsSolution) {
  const auto puzzle = Puzzle("", 6);
  PlayState state;
  EXPECT_FALSE(IsSolved(state, *puzzle));
  // Values are pushed in the order of puzzle->cells, since a state's cells carry no position of
  // their own.
  for (const auto& [position, cell] : puzzle->cells) state.cells.push_back({.value = cell.value});
  EXPECT_TRUE(IsSolved(state, *puzzle));
  state.cells.back().value = 0;
  EXPECT_FALSE(IsSolved(state, *puzzle));
}

}  // namespace
}  // namespace lanternfold
