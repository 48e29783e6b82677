// check_puzzles PATH...: verifies puzzle files, and every ".txt" file below folders, with the exact
// solver. Prints the unsound puzzles and the files that are no puzzle, and a count of each. Its
// exit status tells a wrong command from a fault in a puzzle, so that a script can trust it.

#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "editor/workspace/project_files.h"
#include "exact/verdict.h"
#include "support/files.h"

namespace lanternfold {
namespace {

struct Tally {
  int checked = 0;
  int unsound = 0;
  int notPuzzles = 0;
  int passedOver = 0;  // A project's grade records and progress, which are no levels.
};

struct Finding {
  enum Kind { Sound, Unsound, NoPuzzle } kind = Sound;
  std::string why;
};

Finding Judge(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return {Finding::NoPuzzle, "cannot be read"};
  std::shared_ptr<PuzzleGrid> grid;
  try {
    grid = PuzzleGrid::ParsePuzzleGrid(*text);
  } catch (const std::exception& error) {
    return {Finding::NoPuzzle, error.what()};
  }
  try {
    const exact::Verdict verdict = exact::Verify(*grid);
    if (verdict.IsSound()) return {};
    return {Finding::Unsound, verdict.ToString()};
  } catch (const std::exception& error) {
    return {Finding::Unsound, error.what()};
  }
}

void Check(const std::string& path, Tally& tally) {
  if (FolderExists(path)) {
    for (const std::string& name : ListFiles(path)) {
      if (name.ends_with(".txt")) Check(path + "/" + name, tally);
    }
    for (const std::string& name : ListFolders(path)) Check(path + "/" + name, tally);
    return;
  }
  if (IsProjectRecord(path)) {
    ++tally.passedOver;
    return;
  }
  const Finding finding = Judge(path);
  if (finding.kind == Finding::NoPuzzle) {
    ++tally.notPuzzles;
    std::cout << path << ": not a puzzle: " << finding.why << "\n";
    return;
  }
  ++tally.checked;
  if (finding.kind == Finding::Unsound) {
    ++tally.unsound;
    std::cout << path << ": " << finding.why << "\n";
  }
}

int ExitStatus(const Tally& tally) {
  if (tally.unsound > 0 || tally.checked == 0) return 1;
  return tally.notPuzzles > 0 ? 3 : 0;
}

}  // namespace
}  // namespace lanternfold

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: check_puzzles FILE_OR_FOLDER...\n"
      "Checks each puzzle file, and every .txt file below each folder, with the exact solver.\n"
      "A file that cannot be read as a puzzle is counted apart from the unsound puzzles. The "
      "grade\n"
      "records and the progress that an editor project keeps beside its levels are passed over.\n"
      "Exit status: 0 when every file checked is a sound puzzle, 1 when a puzzle is unsound or\n"
      "there is none, 2 for a bad argument, 3 when the puzzles are sound but some file is no\n"
      "puzzle.\n";
  const std::span<char*> arguments(argv + 1, argc - 1);
  if (arguments.size() == 1 &&
      (arguments[0] == std::string_view("--help") || arguments[0] == std::string_view("-h"))) {
    std::cout << kUsage;
    return 0;
  }
  if (arguments.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // All are judged before any is checked, so that a mistyped name never passes for a result.
  for (const std::string_view argument : arguments) {
    if (argument.starts_with('-')) {
      std::cerr << "check_puzzles: unknown option " << argument << "\n" << kUsage;
      return 2;
    }
    if (!lanternfold::PathExists(std::string(argument))) {
      std::cerr << "check_puzzles: no file or folder " << argument << "\n";
      return 2;
    }
  }
  lanternfold::Tally tally;
  for (const char* path : arguments) lanternfold::Check(path, tally);
  std::cout << tally.checked << " checked, " << tally.unsound << " unsound, " << tally.notPuzzles
            << (tally.notPuzzles == 1 ? " not a puzzle, " : " not puzzles, ") << tally.passedOver
            << " passed over\n";
  return lanternfold::ExitStatus(tally);
}
