// A puzzle has one solution only if the solvers' techniques are sound. So the files are judged
// here by the exact solver, which shares no reasoning with them.

#include "editor/generator/generation.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "editor/generator/levels.h"
#include "editor/generator/obstacle.h"
#include "editor/workspace/puzzle_writers.h"
#include "exact/verdict.h"
#include "support/numbers.h"

namespace lanternfold::generator {
namespace {

using kit::PuzzleBuilder;

// Set LANTERNFOLD_GENERATED_SAMPLE for a longer run.
int SampleSize() {
  // An unset variable gives a null pointer, which must not reach ParseInt. The empty text used in
  // its place has no number in it, so the sample is 2.
  const char* size = std::getenv("LANTERNFOLD_GENERATED_SAMPLE");
  return ParseInt(size ? size : "").value_or(2);
}

// Repeats passes until one makes a puzzle. Each pass draws its own seed from `seeds`, so a retry
// is a new attempt and not the same failure again, while the result still depends on the level and
// the seed alone. After 100 passes it throws, which fails the test with the style's name.
std::string FirstPuzzleText(const PE_PuzzleGrid& level, std::uint64_t seed) {
  Random seeds(seed);
  PassResult result;
  for (int pass = 0; pass < 100 && !result.puzzle; ++pass) {
    RunPass(Bench(seeds.Next()), level, result).RunToEnd();
  }
  if (!result.puzzle) throw std::runtime_error("no pass made a puzzle of " + level.style);
  return GeneratedPuzzleText(*result.puzzle);
}

void ExpectSoundPuzzles(const PE_PuzzleGrid& level) {
  SCOPED_TRACE(level.style);
  // A level without a solution would use up all its passes, so it is turned away here with the
  // reason. The assertion leaves only this function, and the caller goes on to its next level.
  ASSERT_EQ(FindObstacle(level), "");
  for (int seed = 1; seed <= SampleSize(); ++seed) {
    const std::string text = FirstPuzzleText(level, seed);
    // The verdict is on the written text, read back in, so a rule lost in writing the puzzle shows
    // up as well as a flaw in making it.
    const exact::Verdict verdict = exact::Verify(*PuzzleGrid::ParsePuzzleGrid(text));
    EXPECT_TRUE(verdict.IsSound()) << verdict.ToString() << "\n" << text;
  }
}

// Each line crosses a border between boxes, so as a region sum line it has at least two sums to
// match: r2c2 and r2c3 against r3c4 and r3c5, for example. The lines share no cell with each
// other.
PuzzleBuilder WithLines(const char* style, const char* family) {
  return PuzzleBuilder(style)
      .Line(family, "r2c2 r2c3 r3c4 r3c5")
      .Line(family, "r4c8 r5c7 r6c6")
      .Line(family, "r6c2 r7c3 r8c4 r8c5");
}

// The cages have two to four cells and share none with each other or with the lines of WithLines,
// so both can be put into one level. The builder comes in by value, and the caller's own stays as
// it was.
PuzzleBuilder WithCages(PuzzleBuilder builder) {
  for (const char* cage : {"r1c1 r1c2", "r1c6 r1c7 r2c7", "r3c1 r4c1 r4c2 r5c2", "r5c4 r5c5",
                           "r7c7 r7c8 r7c9", "r8c7 r8c8 r8c9 r9c9", "r9c1 r9c2 r9c3 r9c4"}) {
    builder.Cage(cage);
  }
  return builder;
}

// Nothing is drawn here, so styles such as the thermometer and the arrow also depend on the random
// lines that a pass adds.
TEST(Generation, MakesSoundPuzzlesOfEmptyLevels) {
  for (const char* style :
       {"classic", "knight_chess", "king_chess", "queen_chess", "non_consecutive", "miracle",
        "thermometer", "arrow", "renban", "kropki", "xv", "kropki_xv", "partial_kropki",
        "partial_xv", "partial_kropki_partial_xv"}) {
    ExpectSoundPuzzles(EmptyLevel(style));
  }
}

TEST(Generation, MakesSoundPuzzlesOfDrawnLevels) {
  // Joins a known digit, a black dot, an explicit "no dot" and the even and odd cells in one
  // level, so the marks must hold together as well as singly.
  PE_PuzzleGrid marked = PuzzleBuilder("kropki")
                             .Known("r5c5=7")
                             .Edge("r1c1 r1c2", EdgeType::KropkiBlackDot)
                             .Edge("r9c1 r9c2", EdgeType::KropkiEmpty);
  marked.evenCells = kit::Positions("r2c2 r8c8");
  marked.oddCells = kit::Positions("r2c8 r8c2");
  const PE_PuzzleGrid drawn[] = {
      marked,
      WithCages(PuzzleBuilder("killer")),
      WithCages(PuzzleBuilder("nc_killer")),
      WithCages(PuzzleBuilder("partial_kropki_partial_xv_killer")),
      WithCages(WithLines("arrow_killer", "arrow")),
      WithLines("nc_thermometer", "thermo"),
      WithLines("partial_xv_arrow", "arrow"),
      PuzzleBuilder("palindrome").Line("palindrome", "r2c2 r3c3 r4c4 r5c5 r6c6"),
      WithLines("renban", "renban"),
      WithLines("equal_sum_lines", "equal_sum_line"),
      WithLines("region_sum_lines", "region_sum_line"),
      WithLines("german_whispers", "german_whispers"),
      WithLines("modular_lines", "modular_line"),
  };
  // Level drops the builder's solution and keeps its shapes and known digits, so a pass has to
  // find digits of its own that fit them.
  for (const PE_PuzzleGrid& built : drawn) ExpectSoundPuzzles(Level(built));
}

TEST(Generation, ASeedRepeatsItsPuzzle) {
  const PE_PuzzleGrid level = EmptyLevel("partial_kropki_thermometer");
  EXPECT_EQ(FirstPuzzleText(level, 5), FirstPuzzleText(level, 5));
  // Without this a generator that ignores its seed would pass the line above.
  EXPECT_NE(FirstPuzzleText(level, 5), FirstPuzzleText(level, 6));
}

TEST(Generation, APassSaysWhyItMadeNothing) {
  Workbench patterned = Bench();
  patterned.settings.givenMatchesOnly = true;
  Workbench hurried = Bench();
  hurried.settings.numSecondsPopulate = 0;
  // The circle of a two-cell arrow repeats the digit beside it.
  const PuzzleBuilder hopelessArrow = PuzzleBuilder("arrow").Line("arrow", "r1c1 r1c2");
  const struct {
    const char* what;
    Workbench bench;
    PE_PuzzleGrid level;
    PassFailure failure;
  } cases[] = {
      {"pattern", patterned, EmptyLevel("classic"), PassFailure::PatternUnsolved},
      {"time", hurried, EmptyLevel("classic"), PassFailure::OutOfTime},
      {"digits against random lines", Bench(), Filled(PuzzleBuilder("arrow")),
       PassFailure::NoRandomLinesFit},
      {"author's arrow", Bench(), Level(hopelessArrow), PassFailure::NoSolution},
      // The same arrow among random thermometers proves nothing about the level.
      {"arrow and random lines", Bench(),
       Level(PuzzleBuilder("thermometer").Line("arrow", "r1c1 r1c2")),
       PassFailure::NoRandomLinesFit},
  };
  for (const auto& [what, bench, level, failure] : cases) {
    // Made anew for each case, so a failure left by the case before cannot pass for this one's.
    PassResult result;
    RunPass(bench, level, result).RunToEnd();
    EXPECT_FALSE(result.puzzle) << what;
    EXPECT_EQ(result.failure, failure) << what;
  }
}

TEST(Generation, NamesWhatLeavesALevelWithoutSolution) {
  // Only four digits are even.
  PE_PuzzleGrid fiveEvensInARow;
  fiveEvensInARow.evenCells = kit::Positions("r1c1 r1c2 r1c3 r1c4 r1c5");
  // The five cells lie across two boxes, with at most three in any row, column or box. So four
  // even digits would be enough for the grid's own units, and only the cage's ban on repeats makes
  // the level impossible. That is why the cage is named here, while the five even cells in a row
  // are blamed on the level's cells.
  PE_PuzzleGrid fiveEvensCaged = Level(PuzzleBuilder("killer").Cage("r4c3 r4c4 r5c3 r5c4 r6c3"));
  fiveEvensCaged.evenCells = kit::Positions("r4c3 r4c4 r5c3 r5c4 r6c3");
  // The sentence should name the smallest set of shapes that fails. In the first case the
  // thermometer is left out because the arrow fails alone. In the fourth r4c4 and r4c5 must both
  // equal r1c1, though they share row 4.
  const std::pair<PE_PuzzleGrid, const char*> cases[] = {
      {Level(PuzzleBuilder("arrow").Line("thermo", "r5c5 r6c6").Line("arrow", "r1c1 r1c2")),
       "The arrow from r1c1 to r1c2 can never be filled."},
      {fiveEvensCaged, "The cage at r4c3 can never be filled."},
      {fiveEvensInARow, "The level's digits and even and odd cells admit no solution."},
      // Each arrow alone may be filled: the two shafts repeat one digit in a row.
      {Level(PuzzleBuilder("arrow").Line("arrow", "r1c1 r4c4").Line("arrow", "r1c1 r4c5")),
       "The arrow from r1c1 to r4c4 and the arrow from r1c1 to r4c5 admit no solution together."},
      // Only the two arrows clash; the thermometer is not to blame.
      {Level(PuzzleBuilder("arrow")
                 .Line("thermo", "r7c7 r8c8")
                 .Line("arrow", "r1c1 r4c4")
                 .Line("arrow", "r1c1 r4c5")
                 .Known("r9c1=1")),
       "The arrow from r1c1 to r4c4 and the arrow from r1c1 to r4c5 admit no solution together, "
       "with the level's digits and marks."},
  };
  for (const auto& [level, sentence] : cases) EXPECT_EQ(FindObstacle(level), sentence);
}

// Without the check of its size, a cage of ten cells keeps the search busy for ever, as no trial
// fails before the tenth cell.
TEST(Generation, NamesACageThatNoDigitsCanFillAtOnce) {
  const char* tenCells = "r5c1 r5c2 r5c3 r5c4 r5c5 r5c6 r5c7 r5c8 r5c9 r6c9";
  // A cage whose cells are all known gets its sum from them: 9 + 9 = 18, where two different
  // digits reach 9 + 8 = 17 at most. Three reach from 1 + 2 + 3 = 6 to 9 + 8 + 7 = 24, so 3 is too
  // small. Both cases also repeat a digit in a row, but the cage is what gets reported. The last
  // case sums to exactly 17 and shows that the limit itself is allowed.
  const std::pair<PE_PuzzleGrid, const char*> cases[] = {
      {Level(PuzzleBuilder("killer").Cage(tenCells)),
       "The cage at r5c1 (r5c1, r5c2, r5c3, r5c4, r5c5, r5c6, r5c7, r5c8, r5c9 and r6c9) has 10 "
       "cells, but the grid has only 9 digits."},
      {Level(PuzzleBuilder("killer").Cage("r1c1 r1c2").Known("r1c1=9 r1c2=9")),
       "The cage at r1c1 (r1c1 and r1c2) sums to 18, but 2 different digits make only 3 to 17."},
      {Level(PuzzleBuilder("killer").Cage("r3c3 r3c4 r4c4").Known("r3c3=1 r3c4=1 r4c4=1")),
       "The cage at r3c3 (r3c3, r3c4 and r4c4) sums to 3, but 3 different digits make only 6 to "
       "24."},
      // A cell listed twice is counted once.
      {Level(PuzzleBuilder("killer").Cage("r5c1 r5c2 r5c3 r5c4 r5c5 r5c6 r5c7 r5c8 r5c9 r5c9")),
       ""},
      // Outside a killer style the digits of a cage may repeat.
      {Level(PuzzleBuilder("classic").Cage(tenCells)), ""},
      // A sum within reach says nothing of the cage.
      {Level(PuzzleBuilder("killer").Cage("r1c1 r1c2").Known("r1c1=9 r1c2=8")), ""},
  };
  // An empty sentence means that no obstacle was found.
  for (const auto& [level, sentence] : cases) EXPECT_EQ(FindObstacle(level), sentence);
}

TEST(Generation, NamesTheRuleThatTheLevelsDigitsBreak) {
  PE_PuzzleGrid oddOnEven = Level(PuzzleBuilder("classic").Known("r2c2=3"));
  oddOnEven.evenCells = kit::Positions("r2c2");
  // Each level breaks one rule, and the sentence must name that one. In the killer case r1c3 and
  // r2c4 share no row, column or box, so only the cage forbids the second 5. In the thermometer
  // case the first line is empty and must be passed over, since the digits fall from 5 to 3 on the
  // second.
  const std::pair<PE_PuzzleGrid, const char*> cases[] = {
      {Level(PuzzleBuilder("classic").Known("r1c1=9 r1c5=9")),
       "The level breaks its own rules: r1c1 and r1c5 may not both hold 9."},
      {oddOnEven, "The level breaks its own rules: r2c2 holds 3, but it is marked even."},
      {Level(PuzzleBuilder("killer").Cage("r1c3 r1c4 r2c4").Known("r1c3=5 r2c4=5")),
       "The level breaks its own rules: r1c3 and r2c4 may not both hold 5."},
      {Level(PuzzleBuilder("non_consecutive").Known("r4c4=6 r4c5=7")),
       "The level breaks its own rules: r4c4 and r4c5 may not hold the consecutive 6 and 7."},
      {Level(PuzzleBuilder("thermometer")
                 .Line("thermo", "r8c1 r8c2")
                 .Line("thermo", "r1c1 r1c2 r1c3")
                 .Known("r1c1=5 r1c2=3")),
       "The level breaks its own rules: the thermometer from r1c1 to r1c3 does not fit its "
       "digits."},
      {Level(PuzzleBuilder("kropki")
                 .Edge("r6c6 r6c7", EdgeType::KropkiBlackDot)
                 .Known("r6c6=3 r6c7=4")),
       "The level breaks its own rules: the mark between r6c6 and r6c7 does not fit their "
       "digits."},
  };
  for (const auto& [level, sentence] : cases) EXPECT_EQ(FindObstacle(level), sentence);
}

}  // namespace
}  // namespace lanternfold::generator
