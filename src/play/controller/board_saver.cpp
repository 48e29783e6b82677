/*
 * Turns the board, its clue working, drawn lines and clock into a LevelSave, and replays such a
 * save onto a board. Cells are written in the order of the puzzle's cells and found again by
 * position, so a save that doesn't fit the puzzle loses just the parts that have no place. Saving
 * runs CaptureSave and then SaveToStore; loading runs SaveToRestore and then RestoreSave, after
 * which the board is captured again for the storage. Clues and strike-outs are replayed by
 * toggling whatever differs from the save.
 */
#include "play/controller/board_saver.h"

#include <algorithm>

#include "board/board_geometry.h"
#include "board/cells/cell_stamp.h"
#include "board/marks/pco_sandwich.h"
#include "engine/scene/scene.h"
#include "play/calculators/killer_combination_container.h"
#include "play/controller/entry.h"
#include "progress/level_manager.h"
#include "services/settings_manager.h"

namespace lanternfold {
namespace {

using Notation = CellObject::NotesNotation;

// A given that starts under fog is not saved as a starting digit. The note type is filled in only
// when the cell has notes, and Restore leaves the cell's notation alone when it is missing.
SavedCell Capture(const CellEntries& entries, const Cell& cell, const PuzzleGrid& puzzle) {
  SavedCell saved{.position = cell.position,
                  .value = entries.value,
                  .notes = entries.notes,
                  .secondaryNotes = entries.secondaryNotes,
                  .colors = entries.highlights,
                  .stampIndex = entries.stampIndex,
                  .stampColorIndex = entries.stampColorIndex,
                  .isStartingDigit = cell.isGiven && !puzzle.IsStartingFog(cell.position)};
  if (!saved.notes.empty() || !saved.secondaryNotes.empty()) {
    saved.noteType = entries.notation == Notation::NotesCorner ? SavedCell::NoteType::Corner
                                                               : SavedCell::NoteType::Center;
  }
  return saved;
}

void RestoreNotes(CellEntries& entries, const CellRules& rules, Notation notation,
                  const std::vector<int>& notes) {
  if (notes.empty()) return;
  entries.notation = notation;
  for (int note : notes) entries.AddNote(note, rules);
}

// The notation goes in before each list, so that each note finds its own.
void Restore(CellEntries& entries, const CellRules& rules, const SavedCell& saved,
             const EntryRules& inForce) {
  if (!entries.ShowsGiven(rules)) entries.SetValue(saved.value);
  RestoreNotes(entries, rules, Notation::NotesCorner, saved.notes);
  RestoreNotes(entries, rules, Notation::NotesCenter, saved.secondaryNotes);
  if (saved.noteType) {
    entries.notation = saved.noteType == SavedCell::NoteType::Corner ? Notation::NotesCorner
                                                                     : Notation::NotesCenter;
  }
  // The bound holds for both signs: with a palette of 9, a saved 12 or -12 is passed over.
  for (int color : saved.colors) {
    if (color >= -inForce.paletteSize && color <= inForce.paletteSize) {
      entries.SetHighlight(color, true);
    }
  }
  // A negative colour index stands for a stamp saved without a colour.
  if (saved.stampIndex >= 0 && saved.stampIndex <= kStampCount) {
    entries.SetStamp(saved.stampIndex, false,
                     saved.stampColorIndex < 0 ? inForce.stampColorIndex : saved.stampColorIndex);
  }
}

bool IsSingleNotation() {
  return SettingsManager::instance->doubleNoteNotation ==
         SettingsManager::DoubleNoteNotation::Single;
}

// The clue offers only a toggle, so a set is flipped just where the two lists disagree. Saved
// {true, false, true} over considered {true, true} flips set 1 alone; the third saved value has no
// set to go to. An empty saved list changes nothing.
template <class Clue>
void RestoreStrikeOuts(Clue& clue, const std::vector<bool>& saved) {
  const std::vector<bool>& considered = clue.GetConsideredCombinations();
  for (int set = 0; set < std::min(std::ssize(saved), std::ssize(considered)); ++set) {
    if (considered[set] != saved[set]) clue.ToggleConsideredCombination(set);
  }
}

}  // namespace

LevelSave CaptureSave(const PlayState& state, const ClueWorking& working, const PuzzleGrid& puzzle,
                      float elapsedSeconds) {
  LevelSave save{.elapsedSeconds = elapsedSeconds};
  // The state's cells carry no position here: they are paired with the puzzle's cells by walking
  // both in step, so the two must keep the same order. If the state has fewer cells, as on a board
  // that was not built, the save simply ends early.
  auto entries = state.cells.begin();
  for (const auto& [position, cell] : puzzle.cells) {
    if (entries == state.cells.end()) break;
    save.cells.push_back(Capture(*entries++, cell, puzzle));
  }
  for (const ClueWork& clue : working.clues) {
    (clue.isSandwich ? save.sandwichClues : save.otherClues)
        .push_back({clue.position, clue.isMarkedDone,
                    clue.isSandwich ? clue.considered : std::vector<bool>{}});
  }
  for (const ClueWork& cage : working.cages) {
    // Cages have no done mark of their own in the save, so that field is written as false.
    save.killerClues.push_back({cage.position, false, cage.considered});
  }
  for (const Line& line : state.drawnLines) {
    save.drawnLines.push_back({line.GetStartingPosition(), line.GetEndingPosition(),
                               DrawnLineColorNumber(line), line.onEdge});
  }
  return save;
}

PlayState RestoredState(PlayState state, const PuzzleGrid& puzzle,
                        const std::vector<SavedCell>& cells, const EntryRules& rules) {
  const int highestDigit = puzzle.GetHighestDigit();
  for (const SavedCell& saved : cells) {
    // The place of a position among the puzzle's cells is also its index in the state, the same
    // pairing that CaptureSave relies on. The second check covers a state with fewer cells than
    // the puzzle.
    const std::optional<std::size_t> place = puzzle.cells.PlaceOf(saved.position);
    if (!place || *place >= state.cells.size()) continue;
    const Cell& cell = puzzle.cells.at(saved.position);
    Restore(state.cells[*place], rules.For(cell, highestDigit), saved, rules);
  }
  return state;
}

LevelSave SaveToStore(LevelSave save, bool isSingleNotation) {
  if (isSingleNotation) {
    for (SavedCell& cell : save.cells) cell.secondaryNotes.clear();
  }
  return save;
}

LevelSave SaveToRestore(LevelSave save, bool isSingleNotation) {
  for (SavedCell& cell : save.cells) {
    if (cell.value > 0 && isSingleNotation) cell.notes = cell.secondaryNotes = {};
  }
  return save;
}

void BoardSaver::SaveLevel() const {
  LevelManager::instance->SaveLevel(SaveToStore(CaptureSave(), IsSingleNotation()));
}

void BoardSaver::LoadLevel() {
  // The callback's result is captured after the replay, so the storage receives the board as it
  // now stands, without what the replay passed over. With no stored save it receives the board as
  // it was.
  LevelManager::instance->LoadLevel(levelId_, [this](const std::optional<LevelSave>& stored) {
    if (stored) RestoreSave(SaveToRestore(*stored, IsSingleNotation()));
    return CaptureSave();
  });
}

void BoardSaver::OpenLevelAfresh() const { LevelManager::instance->OpenLevelAfresh(CaptureSave()); }

LevelSave BoardSaver::CaptureSave() const {
  // The qualified name is needed because this member hides the free function of the same name.
  LevelSave save = lanternfold::CaptureSave(board_.stateOwner->state, board_.stateOwner->working,
                                            *board_.puzzle, clock_.Elapsed());
  save.levelName = levelId_;
  return save;
}

void BoardSaver::RestoreSave(const LevelSave& save) {
  clock_.Add(save.elapsedSeconds);
  // RestoredState works on a copy, so the board's own state stays as it was until Show takes the
  // result.
  PlayState restored =
      RestoredState(board_.stateOwner->state, *board_.puzzle, save.cells, entry::RulesInForce());
  if (board_.Show(std::move(restored))) host_.OnCellValueChanged();
  for (const SavedClue& saved : save.sandwichClues) RestoreClue(saved);
  for (const SavedClue& saved : save.otherClues) RestoreClue(saved);
  // Without the calculator the cages' strike-outs are skipped and the rest of the save is still
  // replayed.
  auto* const calculator = Find<KillerCombinationContainer>();
  for (const SavedClue& saved : save.killerClues) {
    KillerClue* const clue = calculator ? calculator->GetClueAtPosition(saved.position) : nullptr;
    if (clue) RestoreStrikeOuts(*clue, saved.considered);
  }
  for (const SavedLine& saved : save.drawnLines) RestoreLine(saved);
}

void BoardSaver::RestoreClue(const SavedClue& saved) const {
  // The loop doesn't stop at the first match, so each clue object at the position takes the mark.
  // Since a toggle happens only on a difference, replaying the same clue twice doesn't undo it.
  for (PuzzleClueObject* clue : board_.clueObjects) {
    if (clue->GetPosition() != saved.position) continue;
    if (clue->IsMarkedDone() != saved.isMarkedDone) clue->ToggleMarkedDone();
    if (auto* sandwich = dynamic_cast<PCO_Sandwich*>(clue)) {
      RestoreStrikeOuts(*sandwich, saved.considered);
    }
  }
}

void BoardSaver::RestoreLine(const SavedLine& saved) {
  // There is one more corner than there are cells, each way.
  const int points = board_.puzzle->GetGridSize() + (saved.onEdge ? 1 : 0);
  // On a grid of size 9 a line between centres has 9 points each way and one between corners has
  // 10. A line with even one end outside is dropped whole.
  if (!IsOnBoard(saved.from, points) || !IsOnBoard(saved.to, points)) return;
  lines_.InitializeDrawnLine(MakeDrawnLine({saved.from, saved.to}, saved.color, saved.onEdge));
}

}  // namespace lanternfold
