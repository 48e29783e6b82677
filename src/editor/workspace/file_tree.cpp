#include "editor/workspace/file_tree.h"

#include "support/files.h"

namespace lanternfold {
namespace {

// A link may lead back to a folder above it.
constexpr int kDeepestFolder = 16;

void AppendFiles(const std::string& folder, int depth, std::vector<std::string>& paths) {
  for (const std::string& name : ListFiles(folder)) paths.push_back(folder + '/' + name);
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
  std::erase_if(paths, [](const std::string& path) { return !path.ends_with(kTextExtension); });
  return paths;
}

std::string LevelNameOf(std::string_view path) {
  std::string_view name = path.substr(path.rfind('/') + 1);
  if (name.ends_with(kTextExtension)) name.remove_suffix(kTextExtension.size());
  return std::string(name);
}

}  // namespace lanternfold
