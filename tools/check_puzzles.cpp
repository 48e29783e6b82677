// check_puzzles PATH...: verifies puzzle files, and every ".txt" file below folders, with the exact
// solver. Prints the unsound ones and a count; fails when there is one, or when it finds no puzzle.

#include <exception>
#include <iostream>
#include <span>
#include <string>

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
  if (argc < 2) {
    std::cerr << "usage: check_puzzles FILE_OR_FOLDER...\n";
    return 2;
  }
  lanternfold::Tally tally;
  for (const char* path : std::span(argv + 1, argc - 1)) lanternfold::Check(path, tally);
  std::cout << tally.checked << " checked, " << tally.unsound << " unsound\n";
  return tally.checked > 0 && tally.unsound == 0 ? 0 : 1;
}
