/*
 * Collects the files below a folder by recursion, and turns their paths into level names by
 * cutting the folders and then the ending.
 */
#include "editor/workspace/file_tree.h"

#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// A link may lead back to a folder above it.
constexpr int kDeepestFolder = 16;

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

void AppendFiles(const std::string& folder, int depth, std::vector<std::string>& paths) {
  for (const std::string& name : ListFiles(folder)) paths.push_back(folder + '/' + name);
  // The starting folder has depth 0; files at depth 16 are still listed, but not the folders below
  // them.
  if (depth == kDeepestFolder) return;
  for (const std::string& name : ListFolders(folder)) {
    AppendFiles(folder + '/' + name, depth + 1, paths);
  }
}

}  // namespace

std::vector<std::string> ListFilesBelow(const std::string& folder) {
  std::vector<std::string> paths;
  AppendFiles(folder, 0, paths);
  return paths;
}

std::vector<std::string> ListTextFilesBelow(const std::string& folder) {
  std::vector<std::string> paths = ListFilesBelow(folder);
  // Only the file name is searched, so a folder called "old.txt" does not bring in its files.
  std::erase_if(
      paths, [](std::string_view path) { return !ContainsText(FileNameOf(path), kTextExtension); });
  return paths;
}

std::string LevelNameOf(std::string_view path) {
  std::string_view name = FileNameOf(path);
  // One ending goes at most: "a.txt.txt" becomes "a.txt", and "a.txt.old" stays whole.
  if (name.ends_with(kTextExtension)) name.remove_suffix(kTextExtension.size());
  return std::string(name);
}

std::string ListedNameOf(std::string_view path) {
  std::string_view name = FileNameOf(path);
  // Characters, not bytes: the bytes that continue a character go with it.
  const auto continues = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  };
  // Each round drops one character, four in all: "abé.md" becomes "ab".
  for (std::size_t i = 0; i < kTextExtension.size() && !name.empty(); ++i) {
    std::size_t start = name.size() - 1;
    while (start > 0 && continues(name[start])) --start;
    name = name.substr(0, start);
  }
  return std::string(name);
}

}  // namespace lanternfold
