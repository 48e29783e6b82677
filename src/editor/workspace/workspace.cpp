/*
 * Finds, lists and creates project folders, and draws stored solved grids at random. A Workspace
 * holds nothing but its folder's path, so each call reads the disk afresh. Names pass a check
 * before they are joined to that path, and failures come back as empty results.
 */
#include "editor/workspace/workspace.h"

#include <algorithm>

#include "editor/workspace/file_tree.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "engine/platform.h"
#include "model/editor/pe_puzzle_editor.h"
#include "model/puzzle/format_error.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

// A file that cannot be read and one that does not parse give the same empty answer, so a caller
// can move on to the next. Exceptions other than FormatError pass through.
std::optional<PE_PuzzleGrid> ReadGrid(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  try {
    return PE_PuzzleGrid::ParsePuzzleGrid(*text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

Workspace Workspace::Current() {
  return Workspace(PE_PuzzleEditor::GetWorkspaceFolder(Platform::Current().DocumentsFolder()));
}

bool Workspace::Exists() const { return FolderExists(folder_); }

std::vector<std::string> Workspace::ListProjects() const {
  CreateFolders(folder_);
  std::vector<std::string> names = ListFolders(folder_);
  std::erase_if(names, [](const std::string& name) {
    // A folder is listed only when CheckedProjectName answers its name unchanged, so a stray
    // folder with an unfit name never shows up as a project.
    return name == kValidGridsFolder || CheckedProjectName(name) != name;
  });
  return names;
}

std::optional<std::string> Workspace::CreateProject(std::string_view typedName) const {
  const TypedName typed = CheckTypedProjectName(typedName);
  // The name is tested first, so a refused one never reaches ListProjects, which would create the
  // workspace.
  if (!typed.name || ListContains(ListProjects(), *typed.name)) {
    DebugLog("the project name \"", typedName, "\" is refused or taken");
    return std::nullopt;
  }
  return Project(folder_ + '/' + *typed.name).CreateFolders() ? typed.name : std::nullopt;
}

std::optional<PE_PuzzleGrid> Workspace::GetRandomValidGrid(std::string_view style,
                                                           Random& random) const {
  const std::optional<std::string> name = CheckedStyleName(style);
  // Leaving before CreateFolders keeps a refused style from making a folder.
  if (!name) return std::nullopt;
  const std::string folder = folder_ + '/' + kValidGridsFolder + '/' + *name;
  CreateFolders(folder);

  // A stored grid is any file whose name holds ".txt", such as "a.txt.old".
  std::vector<std::string> paths = ListTextFilesBelow(folder);
  // The first readable file of a shuffled list is a fair draw that spares reading the others.
  random.Shuffle(paths);
  for (const std::string& path : paths) {
    if (auto grid = ReadGrid(path)) return grid;
  }
  return std::nullopt;
}

}  // namespace lanternfold
