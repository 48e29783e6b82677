/*
 * Hands one text to three separate readers and then questions whatever they return. Many answers
 * are discarded, since the point is that asking does not fail; a few are held to a promise through
 * Require. Puzzles that parse are also converted, so the candidate grid is checked both by way of
 * a played puzzle and when read directly.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "fuzz/require.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/puzzle_grid.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/lists.h"

// A text is either refused with a FormatError or gives something that every query can be asked of.
namespace lanternfold::fuzz {

inline void CheckCandidateGrid(const PE_PuzzleGrid& grid) {
  grid.IsValidGrid();
  for (CellIndex cell : grid.GetDefaultNotes().OpenCells()) {
    Require(!grid.IsKnown(cell), "known cells have no notes");
  }
  for (const Cage& cage : grid.cages) grid.GetCageSum(cage);
  for (const auto& [family, lines] : grid.allLines) {
    for (const Line& line : lines) {
      Require(std::ranges::all_of(line.positions, &GridPosition::IsOnStandardGrid),
              "lines stay on the board");
    }
  }
  grid.GetRestrictedPositions({1, 1}, kMaxDigit);
  grid.GetKropkiWhiteConnections({1, 1});
}

inline void CheckPlayedPuzzle(const PuzzleGrid& puzzle) {
  for (const Cage& cage : puzzle.cages) {
    const auto isCell = [&](GridPosition position) { return puzzle.cells.contains(position); };
    // A cage may name positions that the puzzle has no cells for; the zone and round-off queries
    // are asked just of cages that lie wholly on cells.
    if (!std::ranges::all_of(cage.GetPositions(), isCell)) continue;
    puzzle.GetCageZoneValue(cage);
    puzzle.GetCageRoundOffValue(cage);
  }
  // Without this guard, an empty puzzle would have its end iterator dereferenced.
  if (!puzzle.cells.empty()) {
    const auto& [position, cell] = *puzzle.cells.begin();
    Require(
        ListContains(puzzle.GetRestrictedPositions(cell, cell.value, puzzle.startingFog), position),
        "a cell sees itself");
    for (GridPosition other : position.GetNeighborsIncludingDiagonals(false)) {
      puzzle.HasKropkiBlackConnection(position, other);
      puzzle.HasBattenburgConnection(position, other);
    }
  }
  CheckCandidateGrid(PE_PuzzleGrid::ConvertPuzzleGrid(puzzle));
}

inline void CheckAnalysisRecord(const PE_AnalysisData& record) {
  // Compares records rather than texts, so the input may be written differently from what ToString
  // gives.
  Require(PE_AnalysisData(record.ToString()) == record, "a record reads back as it was written");
}

inline void CheckPuzzleText(std::string_view text) {
  // Wraps each reader on its own, so a refusal by one does not keep the others from seeing the
  // text. Exceptions other than FormatError, such as those from Require, pass through.
  const auto unlessRefused = [](auto check) {
    try {
      check();
    } catch (const FormatError&) {
    }
  };
  unlessRefused([&] { CheckPlayedPuzzle(*PuzzleGrid::ParsePuzzleGrid(text)); });
  unlessRefused([&] { CheckCandidateGrid(PE_PuzzleGrid::ParsePuzzleGrid(text)); });
  unlessRefused([&] { CheckAnalysisRecord(PE_AnalysisData(text)); });
}

}  // namespace lanternfold::fuzz
