#include "maker/hint_writer.h"

#include <algorithm>
#include <span>

#include "exact/logic/deduction.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

using exact::Mask;
using exact::Step;
using exact::Technique;

constexpr int kTurningPoints = 3;
// The last digits of a puzzle need no hints.
constexpr int kEndgamePercent = 25;

// An elimination that clears the way for a digit.
struct Reason {
  const Step* step = nullptr;
  int cell = 0;  // Where it removes a candidate that stood in the way.
};

struct Moment {
  const Step* placement;
  Reason reason;
  int digitsEntered;  // Before it.

  int Difficulty() const { return reason.step != nullptr ? reason.step->difficulty : 0; }
};

// "4", "4 or 5", "4, 5 or 6".
std::string ListOf(Mask digits, std::string_view lastJoint) {
  std::string text = Join(exact::Members(digits), ", ", [](int d) { return std::to_string(d); });
  if (const auto comma = text.rfind(','); comma != text.npos) {
    text.replace(comma, 1, " " + std::string(lastJoint));
  }
  return text;
}

// The hardest elimination since the previous digit that bears on the last step's cell or unit.
Reason ReasonFor(std::span<const Step> steps) {
  const Step& placement = steps.back();
  const exact::Cells cells = placement.unit ? placement.unit->cells : exact::Cells{placement.cell};
  const Mask inTheWay = placement.unit ? placement.digits : ~placement.digits;
  Reason reason;
  for (int index = std::ssize(steps) - 2; index >= 0 && !steps[index].IsPlacement(); --index) {
    const Step& step = steps[index];
    if (reason.step != nullptr && step.difficulty <= reason.step->difficulty) continue;
    for (int cell : cells) {
      if (step.removed[cell] & inTheWay) reason = {&step, cell};
    }
  }
  return reason;
}

std::vector<Moment> MomentsOf(std::span<const Step> steps) {
  std::vector<Moment> moments;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    if (!steps[index].IsPlacement()) continue;
    moments.push_back({&steps[index], ReasonFor(steps.first(index + 1)), int(moments.size())});
  }
  return moments;
}

std::string Explain(const exact::Problem& problem, const Moment& moment) {
  const Step& step = *moment.reason.step;
  const std::string cell = problem.NameOf(moment.reason.cell);
  const std::string digits = ListOf(step.digits, "and");
  const Mask lost =
      moment.placement->unit ? moment.placement->digits : step.removed[moment.reason.cell];
  const std::string effect = cell + " cannot be " + ListOf(lost, "or") + ".";
  switch (step.technique) {
    case Technique::kClue:
      return "work through " + step.constraint->name + ": " + cell + " can only be " +
             ListOf(step.candidates[moment.reason.cell], "or") + ".";
    case Technique::kRequiredDigit:
      return "the cells of " + step.constraint->name + " must include the digit " + digits +
             ", so " + effect;
    case Technique::kLockedDigit:
      return "see where the " + digits + " of " + step.unit->name + " can go. Wherever it is, " +
             effect;
    case Technique::kNakedSet:
      return "find the cells of " + step.unit->name + " that can only be " +
             ListOf(step.digits, "or") + ". They use those digits up, so " + effect;
    case Technique::kHiddenSet:
      return "see how few places " + digits + " have in " + step.unit->name +
             ". They fill those cells, so " + effect;
    case Technique::kFish:
      return "look for a few rows or columns whose " + digits + "s line up. They show that " +
             effect;
    case Technique::kYWing:
      return "try both candidates of " + problem.NameOf(step.cell) + " (a Y-Wing). Either way, " +
             effect;
    default:
      return "picture the digit " + digits + " in " + cell +
             ". It would at once break a clue or leave some digit without a place, so it is ruled "
             "out.";
  }
}

std::string Tell(const exact::Problem& problem, const Moment& moment) {
  const Step& placement = *moment.placement;
  std::string text = moment.digitsEntered == 0
                         ? "To begin, "
                         : "About " + std::to_string(moment.digitsEntered) + " digits in, ";
  if (moment.reason.step != nullptr) text += Explain(problem, moment) + " Then ";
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
  const int length = std::ssize(moments) * (100 - kEndgamePercent) / 100 - first;
  for (int stretch = 0; stretch < kTurningPoints && length >= kTurningPoints; ++stretch) {
    const auto hardest = std::max_element(
        moments.begin() + first + length * stretch / kTurningPoints,
        moments.begin() + first + length * (stretch + 1) / kTurningPoints,
        [](const Moment& a, const Moment& b) { return a.Difficulty() < b.Difficulty(); });
    if (hardest->reason.step != nullptr || hints.size() < 2)
      hints.push_back(Tell(problem, *hardest));
  }
  return hints;
}

}  // namespace lanternfold::maker
