/*
 * Tells a project's own record files from its levels by where they lie on disk and, for the
 * editions' files, by name as well. The search climbs from the file's folder towards the root and
 * ends at the first folder that settles it. What counts as a project is looked up on disk, so the
 * answer can change as folders come and go.
 */
#include "editor/workspace/project_files.h"

#include <filesystem>
#include <system_error>

#include "editor/workspace/file_tree.h"
#include "editor/workspace/project.h"
#include "progress/formats/file_names.h"
#include "support/files.h"

namespace lanternfold {
namespace {

bool IsProjectFolder(const std::string& folder) {
  const Project project(folder);
  for (const std::string& part :
       {project.PartialPuzzlesFolder(), project.SavedPuzzlesFolder(),
        project.GeneratedPuzzlesFolder(), project.AnalyzedPuzzlesFolder()}) {
    if (FolderExists(part)) return true;
  }
  return false;
}

bool IsEditionFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return name.ends_with(kTextExtension) && !IsSafeLevelId(LevelNameOf(name));
}

}  // namespace

bool IsProjectRecord(const std::string& path) {
  std::error_code error;
  // The climb and the folder comparisons below need a full path, without ".." or "." in it.
  const std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return false;
  const std::filesystem::path& ownFolder = file.parent_path();
  // From the file's own folder outwards, each folder may be a project or a part of one.
  for (std::filesystem::path folder = ownFolder; folder != folder.root_path();
       folder = folder.parent_path()) {
    if (IsEditionFile(file) && IsProjectFolder(folder.string())) return true;
    const std::string above = folder.parent_path().string();
    if (!IsProjectFolder(above)) continue;
    const Project project(above);
    // Progress counts at any depth, but AnalyzedPuzzles only for files directly inside it.
    if (folder == project.ProgressFolder()) return true;
    if (folder == project.AnalyzedPuzzlesFolder() && folder == ownFolder) return true;
  }
  return false;
}

}  // namespace lanternfold
