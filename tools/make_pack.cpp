// make_pack RECIPE ASSETS [LEVEL...]: makes a pack's puzzles (all, or those with the given numbers)
// and its level list under the assets folder. Fails when a level misses its recipe's difficulty.

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/verdict.h"
#include "maker/pack_writer.h"
#include "maker/puzzle_maker.h"
#include "model/puzzle/packaged_puzzles.h"
#include "support/files.h"
#include "support/lists.h"

namespace lanternfold::maker {
namespace {

std::string Read(const std::string& path) {
  if (const std::optional<std::string> text = ReadWholeFile(path)) return *text;
  throw std::runtime_error("cannot read " + path);
}

void Write(const std::string& path, const std::string& text) {
  // Creates the folder part first: for "out/Packs/fog.txt" that is "out/Packs".
  if (!CreateFolders(path.substr(0, path.rfind('/'))) || !WriteFileAtomically(path, text)) {
    throw std::runtime_error("cannot write " + path);
  }
}

// Returns whether the level has the difficulty that was asked for.
bool MakeLevel(const PackRecipe& pack, int index, const std::string& path) {
  const LevelRecipe& recipe = pack.levels[index];
  const std::optional<Sketch> sketch = MakePuzzle(recipe);
  if (!sketch) {
    std::cout << recipe.name << ": no layout works" << std::endl;
    return false;
  }
  const std::string text = PuzzleText(pack, index, *sketch);
  // Verifies the text as a reader will see it, not the sketch that it came from. An unsound puzzle
  // throws before anything is written, which ends the whole run.
  const auto grid = PuzzleGrid::ParsePuzzleGrid(text);
  if (const exact::Verdict verdict = exact::Verify(*grid); !verdict.IsSound()) {
    throw std::logic_error(recipe.name + ": " + verdict.ToString());
  }
  // A level that misses its difficulty is still written; the miss shows in the output and in the
  // result.
  Write(path, text);
  const bool isOnTarget = grid->info.difficulty == recipe.difficulty;
  std::cout << recipe.name << ": " << sketch->givens.count() << " givens, difficulty "
            << grid->info.difficulty << (isOnTarget ? "" : ", too easy") << std::endl;
  return isOnTarget;
}

bool MakePack(const PackRecipe& pack, const std::string& assets,
              const std::vector<std::string>& numbers) {
  const auto pathOf = [&](const LevelRecipe& level) {
    return assets + "/Puzzles/" + GetPackFolder(pack.id) + level.name + ".txt";
  };
  bool isOnTarget = true;
  for (int index = 0; index < std::ssize(pack.levels); ++index) {
    // Numbers count from 1 and are compared as text, so "3" picks index 2 while "03" picks
    // nothing.
    if (numbers.empty() || ListContains(numbers, std::to_string(index + 1))) {
      // `&=` does not short-circuit, so the remaining levels are made even after one has missed.
      isOnTarget &= MakeLevel(pack, index, pathOf(pack.levels[index]));
    }
  }
  std::vector<std::string> texts;
  // The list describes the whole pack, so levels not made in this run are read from their existing
  // files, and a level without a file makes Read throw.
  for (const LevelRecipe& level : pack.levels) texts.push_back(Read(pathOf(level)));
  Write(assets + "/Packs/" + pack.id + ".txt", LevelListText(DescribeLevels(pack, texts)));
  return isOnTarget;
}

}  // namespace
}  // namespace lanternfold::maker

int main(int argc, char** argv) {
  using namespace lanternfold::maker;
  if (argc < 3) {
    std::cerr << "usage: make_pack RECIPE ASSETS_FOLDER [LEVEL_NUMBER...]\n";
    return 2;
  }
  try {
    // With no level numbers the last range is empty, which selects all levels. The exit code is 0
    // when each level made is on target, 1 for a miss or an error, and 2 for wrong usage.
    return MakePack(ParseRecipe(Read(argv[1])), argv[2], {argv + 3, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
