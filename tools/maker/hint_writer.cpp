/*
 * Retells a finished deduction as a few sentences of advice. The steps are cut at the placements
 * into moments, and each moment gets the elimination that best explains its digit. WriteHints then
 * picks the opening moment and the hardest one of later stretches, and Tell and Explain put them
 * into words. Moments point into the deduction's steps, so the deduction has to stay alive and
 * unmoved until the last sentence is built.
 */
#include "maker/hint_writer.h"

#include <algorithm>
#include <optional>
#include <span>

#include "exact/logic/deduction.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

using exact::Mask;
using exact::Step;
using exact::Technique;

constexpr int kTurningPoints = 3;
// A puzzle without turning points is given plain digits until it has this many hints.
constexpr int kFewestHints = 3;
// The last digits of a puzzle need no hints.
constexpr int kEndgamePercent = 25;
constexpr Mask kAnyDigit = exact::DigitsUpTo(exact::kMaxSize);
constexpr int kMostGroundwork = 2;
// A longer list of candidates is harder to read than what was ruled out.
constexpr int kMostCandidatesListed = 3;

// An elimination that clears the way for a digit.
struct Reason {
  // Null when no earlier elimination bears on the digit; the other two fields then mean nothing.
  const Step* step = nullptr;
  int cell = 0;                         // Where it removes a candidate that stood in the way.
  std::vector<std::string> groundwork;  // Other clues that it builds on.
};

struct Moment {
  const Step* placement;
  Reason reason;
  int digitsEntered;  // Before it.

  // A moment without a reason counts as 0, so it loses to a moment whose step has a positive
  // difficulty.
  int Difficulty() const { return reason.step != nullptr ? reason.step->difficulty : 0; }
};

// "4", "4 or 5", "4, 5 or 6".
std::string ListOf(Mask digits, std::string_view lastJoint) {
  std::string text = Join(exact::Members(digits), ", ", [](int d) { return std::to_string(d); });
  // Only the last comma gives way to the joint: "4, 5, 6" becomes "4, 5 or 6". A single digit has
  // no comma and stays as it is, which is why a caller with one digit can pass an empty joint.
  if (const auto comma = text.rfind(','); comma != text.npos) {
    text.replace(comma, 1, " " + std::string(lastJoint));
  }
  return text;
}

// The order of the tests matters: a constraint's cells win over a unit's, and the lone cell is
// used only when the step has neither.
exact::Cells CellsReadBy(const Step& step) {
  if (step.constraint != nullptr) return step.constraint->cells;
  if (step.unit != nullptr) return step.unit->cells;
  return step.cell >= 0 ? exact::Cells{step.cell} : exact::Cells();
}

// Of the cells from which the step removes one of the digits, the one left with the fewest.
std::optional<int> CellStruck(const Step& step, const exact::Cells& cells, Mask digits) {
  std::optional<int> struck;
  for (int cell : cells) {
    if ((step.removed[cell] & digits) == 0) continue;
    // The comparison is strict, so among equally tight cells the first in the list is kept.
    if (!struck || exact::Count(step.candidates[cell]) < exact::Count(step.candidates[*struck]))
      struck = cell;
  }
  return struck;
}

// The hardest of the eliminations since the previous digit that bears on the placement.
Reason ReasonFor(const Step& placement, std::span<const Step> eliminations) {
  // For the one place in a unit, what stood in the way is the same digit in the unit's other
  // cells. For the one digit in a cell, it is the other digits of that cell. So a 5 placed in a
  // row looks for removed 5s, and a 5 placed by its cell for removed digits other than 5.
  const Mask inTheWay = placement.unit != nullptr ? placement.digits : ~placement.digits;
  Reason reason;
  for (const Step& step : eliminations) {
    const std::optional<int> cell = CellStruck(step, CellsReadBy(placement), inTheWay);
    // With >= a later step wins a tie, so the reason told is the one closest to the placement.
    if (cell && (reason.step == nullptr || step.difficulty >= reason.step->difficulty)) {
      reason = {&step, *cell};
    }
  }
  if (reason.step == nullptr) return reason;
  // A clue that settles a cell outright is best told by that cell.
  if (reason.step->technique == Technique::Clue && placement.unit != nullptr) {
    // Calling value() relies on a clue step having removed a candidate from at least one cell of
    // its own.
    const int tightest = CellStruck(*reason.step, CellsReadBy(*reason.step), kAnyDigit).value();
    if (reason.step->candidates[tightest] == placement.digits) reason.cell = tightest;
  }
  const std::string ownClue = reason.step->constraint ? reason.step->constraint->name : "";
  // Only the steps before the reason are searched, since groundwork has to come first. A clue
  // counts if it struck a cell that the reason reads, and the reason's own clue is left out
  // because Explain names it anyway.
  for (const Step& step : std::span(eliminations.data(), reason.step)) {
    if (step.constraint != nullptr && step.constraint->name != ownClue &&
        std::ssize(reason.groundwork) < kMostGroundwork &&
        CellStruck(step, CellsReadBy(*reason.step), kAnyDigit)) {
      AddUnique(reason.groundwork, step.constraint->name);
    }
  }
  return reason;
}

std::vector<Moment> MomentsOf(std::span<const Step> steps) {
  std::vector<Moment> moments;
  const Step* sincePlacement = steps.data();
  for (const Step& step : steps) {
    if (!step.IsPlacement()) continue;
    // The span holds just the eliminations after the previous placement, and is empty when two
    // placements follow each other. The count is read before the push, so the first moment has 0
    // digits entered.
    moments.push_back({&step, ReasonFor(step, {sincePlacement, &step}), int(moments.size())});
    sincePlacement = &step + 1;
  }
  return moments;
}

std::string Explain(const exact::Problem& problem, const Moment& moment) {
  const Step& step = *moment.reason.step;
  const std::string cell = problem.NameOf(moment.reason.cell);
  const std::string digits = ListOf(step.digits, "and");
  // When the digit is placed in a unit, only that digit is mentioned, even if the step removed
  // more from the cell. Otherwise the reader needs the whole list of what the cell lost.
  const Mask lost =
      moment.placement->unit ? moment.placement->digits : step.removed[moment.reason.cell];
  const std::string effect = cell + " cannot be " + ListOf(lost, "or") + ".";
  const Mask left = step.candidates[moment.reason.cell];
  // With 2 candidates left the clue hint says what the cell can be; with 4 it says what the cell
  // cannot be.
  const bool listsCandidates = exact::Count(left) <= kMostCandidatesListed;
  switch (step.technique) {
    case Technique::Clue:
      return "work through " + step.constraint->name + ": " +
             (listsCandidates ? cell + " can only be " + ListOf(left, "or") + "." : effect);
    case Technique::RequiredDigit:
      return "the cells of " + step.constraint->name + " must include the digit " + digits +
             ", so " + effect;
    case Technique::LockedDigit:
      return "see where the " + digits + " of " + step.unit->name + " can go. Wherever it is, " +
             effect;
    case Technique::NakedSet:
      return "find the cells of " + step.unit->name + " that can only be " +
             ListOf(step.digits, "or") + ". They use those digits up, so " + effect;
    case Technique::HiddenSet:
      return "see how few places " + digits + " have in " + step.unit->name +
             ". They fill those cells, so " + effect;
    case Technique::Fish:
      return "look for a few rows or columns whose " + digits + "s line up. They show that " +
             effect;
    case Technique::YWing:
      return "try both candidates of " + problem.NameOf(step.cell) + " (a Y-Wing). Either way, " +
             effect;
    // The remaining techniques are told as a contradiction: either a unit loses its last place for
    // a crowded out digit or, when the step has no unit, its constraint breaks. One of the two
    // pointers must therefore be set.
    default:
      return "picture the digit " + digits + " in " + cell + ". It cannot go there: it would " +
             (step.unit != nullptr ? "leave no place for the " + ListOf(step.crowdedOut, "or") +
                                         " in " + step.unit->name
                                   : "break " + step.constraint->name) +
             ".";
  }
}

std::string Tell(const exact::Problem& problem, const Moment& moment) {
  const Step& placement = *moment.placement;
  std::string text = moment.digitsEntered == 0
                         ? "To begin, "
                         : "About " + std::to_string(moment.digitsEntered) + " digits in, ";
  if (const auto& [step, cell, groundwork] = moment.reason; step != nullptr) {
    if (!groundwork.empty())
      text += "pencil in what you can from " + Join(groundwork, " and ") + ". Now ";
    text += Explain(problem, moment);
    // If the clue leaves the placed cell a single candidate, the explanation has already given the
    // digit away, and a "Then find" sentence would only repeat it.
    const bool namesTheDigit = step->technique == Technique::Clue && cell == placement.cell &&
                               exact::IsSingle(step->candidates[cell]);
    if (namesTheDigit) return text;
    text += " Then ";
  }
  if (placement.unit == nullptr) {
    return text + "find the one digit that fits in " + problem.NameOf(placement.cell) + ".";
  }
  return text + "find the one place for the " + ListOf(placement.digits, "") + " in " +
         placement.unit->name + ".";
}

}  // namespace

std::vector<std::string> WriteHints(const exact::Problem& problem) {
  const exact::Deduction deduction = exact::Deduce(problem);
  const std::vector<Moment> moments = MomentsOf(deduction.steps);
  if (moments.empty()) return {};
  std::vector<std::string> hints = {Tell(problem, moments.front())};
  // The hardest moment of each stretch of the solve. The second digit is still the beginning.
  const int first = 2;
  // With 51 moments, 51 * 75 / 100 - 2 = 36, so the stretches begin at moments 2, 14 and 26 and
  // the last ends before 38.
  const int length = std::ssize(moments) * (100 - kEndgamePercent) / 100 - first;
  // The test on length keeps each stretch from being empty, in which case max_element would return
  // an iterator to no valid choice. Seven moments give 5 - 2 = 3 and just suffice; with six, only
  // the opening hint is written.
  for (int stretch = 0; stretch < kTurningPoints && length >= kTurningPoints; ++stretch) {
    const auto hardest = std::max_element(
        moments.begin() + first + length * stretch / kTurningPoints,
        moments.begin() + first + length * (stretch + 1) / kTurningPoints,
        [](const Moment& a, const Moment& b) { return a.Difficulty() < b.Difficulty(); });
    if (hardest->reason.step != nullptr || std::ssize(hints) < kFewestHints)
      hints.push_back(Tell(problem, *hardest));
  }
  return hints;
}

}  // namespace lanternfold::maker
