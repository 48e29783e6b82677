// check_puzzles PATH...: verifies puzzle files, and every ".txt" file below folders, with the exact
// solver. Prints the unsound ones and a count. Its exit status tells a wrong command from a fault
// in a puzzle, so that a script can trust it.

#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "exact/verdict.h"
#include "support/files.h"

namespace lanternfold {
namespace {

struct Tally {
  int checked = 0;
  int unsound = 0;
};

// Empty for a sound puzzle.
std::string FaultOf(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return "cannot be read";
  try {
    const exact::Verdict verdict = exact::Verify(*PuzzleGrid::ParsePuzzleGrid(*text));
    return verdict.IsSound() ? "" : verdict.ToString();
  } catch (const std::exception& error) {
    return error.what();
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
  ++tally.checked;
  if (const std::string fault = FaultOf(path); !fault.empty()) {
    ++tally.unsound;
    std::cout << path << ": " << fault << "\n";
  }
}

}  // namespace
}  // namespace lanternfold

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: check_puzzles FILE_OR_FOLDER...\n"
      "Checks each puzzle file, and every .txt file below each folder, with the exact solver.\n"
      "Exit status: 0 when all are sound, 1 when one is not or there is none, 2 for a bad "
      "argument.\n";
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
  std::cout << tally.checked << " checked, " << tally.unsound << " unsound\n";
  return tally.checked > 0 && tally.unsound == 0 ? 0 : 1;
}
