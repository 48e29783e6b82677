/*
 * Searches the notes for classic sudoku patterns and returns the first step that gains something.
 * Sets and fish share one recursive search for closed groups, singles share a scan for digits with
 * one place in a unit, and locked digits and Y-wings share StrikeAround. Eliminations are written
 * into the step's own copy of the candidates, so the notes stay untouched. A placement leaves that
 * copy as it was, and the player enters the digit.
 */
#include "exact/logic/patterns.h"

#include <algorithm>

namespace lanternfold::exact {
namespace {

// For each of some items (cells, digits, rows), the options that it still has.
using Options = std::array<Mask, kMaxSize + 1>;

// Sets and fish are one idea: when `size` items have only `size` options between them, the other
// items lose those options. Returns the items and options of the first such group that gains.
std::optional<std::pair<Mask, Mask>> FindClosedGroup(const Options& options, int size,
                                                     int first = 0, Mask items = 0,
                                                     Mask taken = 0) {
  // The loop has two jobs. Until the group is full it adds items in rising order, so each
  // combination is tried once. When it is full, it looks for an outside item that would lose an
  // option. With size 2 and items holding {1,2}, {1,2} and {1,3}, the first two close on {1,2} and
  // the third loses 1. A full group that gains nothing returns nothing, and the search goes on.
  const bool isFull = Count(items) == size;
  for (int item = isFull ? 0 : first; item < std::ssize(options); ++item) {
    if (isFull) {
      if (!Has(items, item) && (options[item] & taken)) return std::pair(items, taken);
    } else if (options[item] != 0 && Count(taken | options[item]) <= size) {
      const auto group =
          FindClosedGroup(options, size, item + 1, items | Bit(item), taken | options[item]);
      if (group) return group;
    }
  }
  return std::nullopt;
}

// The indices in the unit of the empty cells that can hold the digit.
Mask PlacesOf(const Notes& notes, const Unit& unit, int digit) {
  Mask places = 0;
  for (int place = 0; place < notes.problem.size; ++place) {
    if (Has(notes.Open(unit.cells[place]), digit)) places |= Bit(place);
  }
  return places;
}

template <class IsWanted>
std::optional<Step> FindLoneDigit(const Notes& notes, IsWanted isWanted) {
  for (const Unit& unit : notes.problem.units) {
    Mask once = 0;
    Mask twice = 0;
    for (int cell : unit.cells) {
      // This must come before `once` is updated, or every digit would count as seen twice.
      twice |= once & notes.Open(cell);
      once |= notes.Open(cell);
    }
    // `twice` is always part of `once`, so they are equal just when no digit has a single place,
    // as in a full unit.
    if (once == twice || !isWanted(unit, once)) continue;
    const Mask digit = Bit(Lowest(once & ~twice));
    for (int cell : unit.cells) {
      if (notes.Open(cell) & digit) {
        return Step{Technique::HiddenSingle, 0, digit, cell, &unit, nullptr, notes.candidates};
      }
    }
  }
  return std::nullopt;
}

std::optional<Step> FindSetInUnit(const Notes& notes, const Unit& unit, int size) {
  // The same unit seen two ways: places as items with digits as options, and the reverse. Digits
  // start at 1, so index 0 of `placesOfDigit` stays empty and the search skips it.
  Options digitsOfPlace{};
  Options placesOfDigit{};
  for (int place = 0; place < notes.problem.size; ++place) {
    digitsOfPlace[place] = notes.Open(unit.cells[place]);
    placesOfDigit[place + 1] = PlacesOf(notes, unit, place + 1);
  }
  Step step = {.unit = &unit, .candidates = notes.candidates};
  if (const auto naked = FindClosedGroup(digitsOfPlace, size)) {
    step.technique = Technique::NakedSet;
    step.digits = naked->second;
    for (int place = 0; place < notes.problem.size; ++place) {
      if (!Has(naked->first, place)) step.candidates[unit.cells[place]] &= ~step.digits;
    }
    return step;
  }
  if (const auto hidden = FindClosedGroup(placesOfDigit, size)) {
    step.technique = Technique::HiddenSet;
    step.digits = hidden->first;
    // The roles are swapped here: the group's items are digits and its options are places, so
    // those places keep only the group's digits.
    for (int place : Members(hidden->second)) step.candidates[unit.cells[place]] &= step.digits;
    return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> Notes::StrikeAround(const Cells& cells, int digit, Step step) const {
  // Starts with every cell and keeps those that see each place of the digit. At least one of
  // `cells` must hold the digit, or nothing narrows the set and the digit is struck from the whole
  // board. No cell is its own peer, so the places themselves are spared.
  CellSet seeAll = ~CellSet();
  for (int cell : cells) {
    if (Has(candidates[cell], digit)) seeAll &= problem.peers[cell];
  }
  step.digits = Bit(digit);
  step.candidates = candidates;
  for (int cell = 0; cell < problem.CellCount(); ++cell) {
    if (seeAll[cell]) step.candidates[cell] &= ~step.digits;
  }
  return step.candidates != candidates ? std::optional(step) : std::nullopt;
}

std::optional<Step> FindPlainSingle(const Notes& notes) {
  return FindLoneDigit(notes, [](const Unit& unit, Mask missing) {
    return unit.kind == Unit::Kind::Region || IsSingle(missing);
  });
}

std::optional<Step> FindHiddenSingle(const Notes& notes) {
  return FindLoneDigit(notes, [](const Unit&, Mask) { return true; });
}

std::optional<Step> FindNakedSingle(const Notes& notes) {
  for (int cell = 0; cell < notes.problem.CellCount(); ++cell) {
    if (!IsSingle(notes.Open(cell))) continue;
    return Step{Technique::NakedSingle, 0, notes.Open(cell), cell, nullptr, nullptr,
                notes.candidates};
  }
  return std::nullopt;
}

std::optional<Step> FindLockedDigit(const Notes& notes) {
  for (const Unit& unit : notes.problem.units) {
    for (int digit = 1; digit <= notes.problem.size; ++digit) {
      const int places = Count(PlacesOf(notes, unit, digit));
      // Zero places must be skipped, since StrikeAround would then strike the digit everywhere.
      if (places == 0 || places > 3) continue;
      const auto step = notes.StrikeAround(unit.cells, digit,
                                           {.technique = Technique::LockedDigit, .unit = &unit});
      if (step) return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> FindSet(const Notes& notes, int size) {
  for (const Unit& unit : notes.problem.units) {
    if (const auto step = FindSetInUnit(notes, unit, size)) return step;
  }
  return std::nullopt;
}

std::optional<Step> FindFish(const Notes& notes, int size) {
  const int lineCount = notes.problem.size;
  for (int digit = 1; digit <= lineCount; ++digit) {
    // Counts on the units starting with all the rows, followed by all the columns. A place in a
    // row is then a column index, and the other way round. If two rows hold the digit only in
    // columns 3 and 7, the other rows lose it there.
    for (int firstLine : {0, lineCount}) {
      const Unit* lines = &notes.problem.units[firstLine];
      Options places{};
      for (int line = 0; line < lineCount; ++line)
        places[line] = PlacesOf(notes, lines[line], digit);
      const auto fish = FindClosedGroup(places, size);
      if (!fish) continue;
      Step step = {
          .technique = Technique::Fish, .digits = Bit(digit), .candidates = notes.candidates};
      for (int line = 0; line < lineCount; ++line) {
        if (Has(fish->first, line)) continue;
        for (int place : Members(fish->second))
          step.candidates[lines[line].cells[place]] &= ~Bit(digit);
      }
      return step;
    }
  }
  return std::nullopt;
}

std::optional<Step> FindYWing(const Notes& notes) {
  Cells pairs;
  for (int cell = 0; cell < notes.problem.CellCount(); ++cell) {
    if (Count(notes.Open(cell)) == 2) pairs.push_back(cell);
  }
  for (int pivot : pairs) {
    const CellSet& seen = notes.problem.peers[pivot];
    for (int left : pairs) {
      // Sharing exactly one digit rules out a cell with the same pair as the pivot.
      if (!seen[left] || !IsSingle(notes.Open(left) & notes.Open(pivot))) continue;
      for (int right : pairs) {
        // With a pivot of {1,2} and a left wing of {1,3}, the right wing must be {2,3}. Whichever
        // digit the pivot takes, one wing becomes 3, so cells that see both wings lose 3.
        if (!seen[right] || notes.Open(right) != (notes.Open(left) ^ notes.Open(pivot))) continue;
        const int shared = Lowest(notes.Open(left) & notes.Open(right));
        const auto step = notes.StrikeAround({left, right}, shared,
                                             {.technique = Technique::YWing, .cell = pivot});
        if (step) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace lanternfold::exact
