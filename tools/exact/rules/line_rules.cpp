// Rules about lines.

#include <algorithm>
#include <initializer_list>

#include "exact/rules/rule.h"

namespace lanternfold::exact {
namespace {

using Families = std::initializer_list<std::string_view>;

// Lines too short to mean anything, as the editor can leave them, are passed over.
std::vector<Clue> LinesOf(const ProblemBuilder& board, Families families, std::string_view noun,
                          int shortest = 2) {
  std::vector<Clue> lines;
  for (std::string_view family : families) {
    for (const Line& line : board.Grid().GetLines(family)) {
      if (line.GetLength() < shortest) continue;
      lines.push_back(board.Span(noun, board.CellsAt(line.positions)));
    }
  }
  return lines;
}

void AddLines(ProblemBuilder& board, Families families, std::string_view noun,
              Condition condition) {
  for (const Clue& line : LinesOf(board, families, noun)) board.Add(line, condition);
}

// For lines whose walk must meet both ends before the cells between them.
void AddEndsFirst(ProblemBuilder& board, Families families, std::string_view noun,
                  Condition condition) {
  for (Clue& line : LinesOf(board, families, noun)) {
    std::rotate(line.cells.begin(), line.cells.end() - 1, line.cells.end());
    board.Add(line, condition);
  }
}

// Calls `visit` with each pair of cells that are equally far from the middle of the line.
template <class Visit>
void ForEachMirroredPair(const Cells& line, Visit visit) {
  for (std::size_t index = 0; index < line.size() / 2; ++index) {
    visit(line[index], line[line.size() - 1 - index]);
  }
}

void Thermo(ProblemBuilder& board) {
  const auto rises = +[](Walk w) { return If(w.digit >= w.state + w.numbers[0], w.digit); };
  const int leastRise = board.Grid().HasStyleConstraint("slow_thermo") ? 0 : 1;
  AddLines(board, {"thermo"}, "thermometer", {rises, {leastRise}});
}

// The first `numbers[0]` digits spell a number, which the others must use up.
Next ArrowStep(Walk walk) {
  if (walk.index < walk.numbers[0]) return walk.state * 10 + walk.digit;
  const int rest = walk.state - walk.digit;
  return If(walk.isLast ? rest == 0 : rest > 0, rest);
}

void Arrow(ProblemBuilder& board) { AddLines(board, {"arrow"}, "arrow", {ArrowStep, {1}}); }

void PillArrow(ProblemBuilder& board) {
  for (const auto& [family, width] : {std::pair("pill_arrow", 2), {"three_pill_arrow", 3}}) {
    for (Clue& line : LinesOf(board, {family}, "pill arrow", width + 1)) {
      std::sort(line.cells.begin(), line.cells.begin() + width);
      board.Add(line, {ArrowStep, {width}});
    }
  }
}

Next Whispers(Walk walk) {
  return If(walk.index == 0 || std::abs(walk.digit - walk.state) >= walk.numbers[0], walk.digit);
}

void GermanWhispers(ProblemBuilder& board) {
  AddLines(board, {"german_whisper", "german_whispers"}, "green line", {Whispers, {5}});
}

void DutchWhispers(ProblemBuilder& board) {
  AddLines(board, {"dutch_whisper", "dutch_whispers"}, "orange line", {Whispers, {4}});
}

void Renban(ProblemBuilder& board) {
  const auto formsRun = +[](Walk walk) {
    const Mask seen = walk.state | Bit(walk.digit);
    const bool isRun = IsSingle(seen + Bit(Lowest(seen)));
    return If(!Has(walk.state, walk.digit) && (!walk.isLast || isRun), seen);
  };
  AddLines(board, {"renban"}, "purple line", formsRun);
}

void Nabner(ProblemBuilder& board) {
  const auto keepsGaps = +[](Walk walk) {
    const Mask tooClose = Bit(walk.digit - 1) | Bit(walk.digit) | Bit(walk.digit + 1);
    return If((walk.state & tooClose) == 0, walk.state | Bit(walk.digit));
  };
  AddLines(board, {"anti_renban"}, "mustard line", keepsGaps);
}

// Any three cells in a row hold one digit of each group; a digit's group is (digit - 1) / width,
// modulo 3. The state holds the last two groups, counted from 1, as a decimal number.
Next CyclesThroughGroups(Walk walk) {
  const int group = (walk.digit - 1) / walk.numbers[0] % 3 + 1;
  return If(group != walk.state / 10 && group != walk.state % 10, walk.state % 10 * 10 + group);
}

void Entropic(ProblemBuilder& board) {
  AddLines(board, {"entropic"}, "orange line", {CyclesThroughGroups, {3}});
}

void Modular(ProblemBuilder& board) {
  AddLines(board, {"modular_line"}, "teal line", {CyclesThroughGroups, {1}});
}

// Neighbours sum to an even number (0) or an odd one (1).
Next KeepsParity(Walk walk) {
  return If(walk.index == 0 || (walk.state + walk.digit) % 2 == walk.numbers[0], walk.digit % 2);
}

void Parity(ProblemBuilder& board) {
  AddLines(board, {"parity_line"}, "gray line", {KeepsParity, {0}});
}

void AlternatingParity(ProblemBuilder& board) {
  AddLines(board, {"alternating_parity_line"}, "yellow line", {KeepsParity, {1}});
}

void TenLines(ProblemBuilder& board) {
  const auto splitsIntoTens = +[](Walk walk) {
    const int sum = walk.state + walk.digit;
    return If(walk.isLast ? sum == 10 : sum <= 10, sum % 10);
  };
  AddLines(board, {"ten_line"}, "gray line", splitsIntoTens);
}

void Palindrome(ProblemBuilder& board) {
  for (const Clue& line : LinesOf(board, {"palindrome"}, "palindrome")) {
    ForEachMirroredPair(line.cells, [&](int a, int b) { board.Add(line, {a, b}, AreEqual); });
  }
}

// Each pair sums to the middle cell, or to the same as the two middle cells.
void Zipper(ProblemBuilder& board) {
  const auto matchesMiddle =
      +[](Tuple d, Numbers) { return d[0] + d[1] == d[2] + (d.size() == 4 ? d[3] : 0); };
  for (const Clue& line : LinesOf(board, {"zipper"}, "zipper line")) {
    const int left = line.cells[(line.cells.size() - 1) / 2];
    const int right = line.cells[line.cells.size() / 2];
    ForEachMirroredPair(line.cells, [&](int a, int b) {
      if (a == left) return;
      board.Add(line, left == right ? Cells{a, b, left} : Cells{a, b, left, right}, matchesMiddle);
    });
  }
}

// After the two ends the state holds them as a decimal number, the smaller first.
int Ends(Walk walk) {
  return std::min(walk.state, walk.digit) * 10 + std::max(walk.state, walk.digit);
}

void Between(ProblemBuilder& board) {
  AddEndsFirst(
      board, {"between"}, "line", +[](Walk walk) {
        if (walk.index < 2) return Next(Ends(walk));
        return If(walk.digit > walk.state / 10 && walk.digit < walk.state % 10, walk.state);
      });
}

void Lockout(ProblemBuilder& board) {
  AddEndsFirst(
      board, {"lockout"}, "lockout line", +[](Walk walk) {
        if (walk.index == 0) return Next(walk.digit);
        if (walk.index == 1) return If(std::abs(walk.digit - walk.state) >= 4, Ends(walk));
        return If(walk.digit < walk.state / 10 || walk.digit > walk.state % 10, walk.state);
      });
}

// Every two of the groups have the same total.
void AddEqualSums(ProblemBuilder& board, const Clue& clue, const std::vector<Cells>& groups) {
  const auto balances = +[](Walk walk) {
    const int rest = walk.state + (walk.index < walk.numbers[0] ? walk.digit : -walk.digit);
    return If(walk.isLast ? rest == 0 : rest > 0, rest);
  };
  for (std::size_t second = 1; second < groups.size(); ++second) {
    for (Cells cells : std::span(groups).first(second)) {
      const int firstCount = static_cast<int>(cells.size());
      cells.insert(cells.end(), groups[second].begin(), groups[second].end());
      board.Add(clue, cells, {balances, {firstCount}});
    }
  }
}

void RegionSum(ProblemBuilder& board) {
  for (const Clue& line : LinesOf(board, {"region_sum_line"}, "blue line")) {
    std::vector<Cells> segments;
    for (int cell : line.cells) {
      if (segments.empty() || board.RegionOf(cell) != board.RegionOf(segments.back().back())) {
        segments.emplace_back();
      }
      segments.back().push_back(cell);
    }
    AddEqualSums(board, line, segments);
  }
}

// All the lines of the puzzle have the same total.
void EqualSum(ProblemBuilder& board) {
  Clue all = {"the equal sum lines"};
  std::vector<Cells> lines;
  for (const Clue& line : LinesOf(board, {"equal_sum_line", "equal_sum_lines"}, "line", 1)) {
    all.cells.insert(all.cells.end(), line.cells.begin(), line.cells.end());
    lines.push_back(line.cells);
  }
  AddEqualSums(board, all, lines);
}

constexpr Rule kRules[] = {
    {"thermo", Thermo},
    {"arrow", Arrow},
    {"pill_arrow", PillArrow},
    {"german_whispers", GermanWhispers},
    {"dutch_whispers", DutchWhispers},
    {"renban", Renban},
    {"anti_renban", Nabner},
    {"entropic_lines", Entropic},
    {"modular_lines", Modular},
    {"parity_lines", Parity},
    {"alternating_parity_lines", AlternatingParity},
    {"ten_lines", TenLines},
    {"palindrome", Palindrome},
    {"zipper_lines", Zipper},
    {"between_lines", Between},
    {"lockout_lines", Lockout},
    {"region_sum_lines", RegionSum},
    {"equal_sum_lines", EqualSum},
};

}  // namespace

std::span<const Rule> LineRules() { return kRules; }

}  // namespace lanternfold::exact
