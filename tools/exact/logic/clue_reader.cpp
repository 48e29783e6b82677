/*
 * Finds the next solving step that clues allow by running their diagrams on copies of the notes,
 * which themselves stay unchanged. Each clue has a Reading that caches how hard it is and whether
 * it may have something to give. OnChanged marks readings stale and IsReadable brings them up to
 * date, so changed cells must be reported before another step is asked for.
 */
#include "exact/logic/clue_reader.h"

#include <algorithm>

namespace lanternfold::exact {
namespace {

// The most forks (see Diagram::Narrow) that a clue of difficulty 1, 2, 3... may have.
constexpr int kForksByDifficulty[] = {1, 8, 30, 150, 500};
// With one cell left to find, even a subtle clue is this much plainer.
constexpr int kLastCellRelief = 2;

int DifficultyOfClue(const Constraint& constraint, int forks, int undecidedCells) {
  if (undecidedCells <= 1) return std::max(1, constraint.subtlety - kLastCellRelief);
  // Ten forks exceed 1 and 8, which gives difficulty 3, and more than 500 give 6. Subtlety can
  // raise this but not lower it.
  const auto exceeded = std::count_if(std::begin(kForksByDifficulty), std::end(kForksByDifficulty),
                                      [forks](int most) { return forks > most; });
  return std::max<int>(1 + exceeded, constraint.subtlety);
}

}  // namespace

ClueReader::ClueReader(const Notes& notes, const CellSet& clear) : notes_(notes), clear_(clear) {
  for (const Constraint& constraint : notes.problem.constraints) {
    readings_.push_back({&constraint, SetOf(constraint.cells)});
  }
}

void ClueReader::OnChanged(const CellSet& cells) {
  for (Reading& reading : readings_) reading.isStale |= (reading.scope & cells).any();
}

std::optional<Step> ClueReader::FindClueStep(int hardest) {
  for (Reading& reading : readings_) {
    // IsReadable has to come first because it refreshes narrows.
    if (!IsReadable(reading, hardest) || !reading.narrows) continue;
    Step step = {.technique = Technique::Clue,
                 .constraint = reading.constraint,
                 .candidates = notes_.candidates};
    reading.constraint->diagram->Narrow(reading.constraint->cells, step.candidates);
    return step;
  }
  return std::nullopt;
}

std::optional<Step> ClueReader::FindRequiredDigit(int hardest) {
  for (Reading& reading : readings_) {
    if (!IsReadable(reading, hardest) || !reading.mayRequireDigit) continue;
    const Constraint& constraint = *reading.constraint;
    Mask offered = 0;
    for (int cell : constraint.cells) offered |= notes_.Open(cell);
    for (int digit : Members(offered)) {
      Masks without = notes_.candidates;
      for (int cell : constraint.cells) without[cell] &= ~Bit(digit);
      // If the clue can be filled without the digit, the digit is not required. Otherwise one of
      // the clue's cells must hold it, and StrikeAround is asked for a step from that.
      if (constraint.diagram->Narrow(constraint.cells, without)) continue;
      const auto step =
          notes_.StrikeAround(constraint.cells, digit,
                              {.technique = Technique::RequiredDigit, .constraint = &constraint});
      if (step) return step;
    }
    // No digit gave a step, so the clue is left out until a change to its cells makes it stale.
    reading.mayRequireDigit = false;
  }
  return std::nullopt;
}

std::optional<Step> ClueReader::FindLookAhead() const {
  for (int cell = 0; cell < notes_.problem.CellCount() && !readings_.empty(); ++cell) {
    for (int digit : Members(notes_.Open(cell))) {
      if (const auto step = Refute(cell, digit)) return step;
    }
  }
  return std::nullopt;
}

bool ClueReader::IsVisible(const Reading& reading) const {
  return (reading.constraint->drawnOn & ~clear_).none();
}

bool ClueReader::IsReadable(Reading& reading, int hardest) const {
  if (!IsVisible(reading)) return false;
  if (reading.isStale) {
    const Constraint& constraint = *reading.constraint;
    Masks narrowed = notes_.candidates;
    const int forks = constraint.diagram->Narrow(constraint.cells, narrowed).value_or(0);
    const auto isUndecided = [&](int cell) { return !IsSingle(notes_.candidates[cell]); };
    const int undecided =
        std::count_if(constraint.cells.begin(), constraint.cells.end(), isUndecided);
    reading.difficulty = DifficultyOfClue(constraint, forks, undecided);
    // Narrow leaves the copy as it was when no path is left, so a clue that cannot be filled
    // counts as 0 forks and narrows nothing.
    reading.narrows = narrowed != notes_.candidates;
    reading.mayRequireDigit = undecided > 1;
    reading.isStale = false;
  }
  return reading.difficulty <= hardest;
}

// Looks only at the cell's peers and its own clues, and follows nothing up.
std::optional<Step> ClueReader::Refute(int cell, int digit) const {
  Step step = {Technique::LookAhead, 0, Bit(digit), cell, nullptr, nullptr, notes_.candidates};
  step.candidates[cell] &= ~Bit(digit);
  const Problem& problem = notes_.problem;
  Masks trial = notes_.candidates;
  trial[cell] = Bit(digit);
  for (int peer = 0; peer < problem.CellCount(); ++peer) {
    if (problem.peers[cell][peer]) trial[peer] &= ~Bit(digit);
  }
  for (const Reading& reading : readings_) {
    if (!reading.scope[cell] || !IsVisible(reading)) continue;
    // Narrow also cuts trial, so each clue builds on what earlier ones removed, and the units
    // below see the sum. A clue with no path left refutes the digit.
    if (reading.constraint->diagram->Narrow(reading.constraint->cells, trial)) continue;
    step.constraint = reading.constraint;
    return step;
  }
  for (const Unit& unit : problem.units) {
    step.unit = &unit;
    // Starts with all digits and drops those that some cell of the unit can still take; what
    // remains has no place left, which refutes the trial.
    step.crowdedOut = DigitsUpTo(problem.size);
    for (int member : unit.cells) step.crowdedOut &= ~trial[member];
    if (step.crowdedOut != 0) return step;
  }
  return std::nullopt;
}

}  // namespace lanternfold::exact
