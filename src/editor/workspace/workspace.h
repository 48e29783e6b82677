#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/workspace/project.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/random.h"

namespace lanternfold {

// The folder of all authoring work. Each subfolder is a project (project.h), except ValidGrids,
// where the author may keep solved grids for the generator, in a subfolder for each style.
class Workspace {
 public:
  explicit Workspace(std::string folder) : folder_(std::move(folder)) {}

  // The workspace that PE_PuzzleEditor names.
  static Workspace Current();

  bool Exists() const;
  // Sorted. Creates the workspace when it is missing.
  std::vector<std::string> ListProjects() const;
  // Answers the new project's name, or nothing when CheckTypedProjectName refuses the name, when it
  // is taken, or when the folders could not be made.
  std::optional<std::string> CreateProject(std::string_view typedName) const;
  // A project that ListProjects named.
  Project ProjectNamed(std::string_view name) const {
    return Project(folder_ + '/' + std::string(name));
  }

  // One of the style's stored grids that can be read. Creates their folder when it is missing.
  std::optional<PE_PuzzleGrid> GetRandomValidGrid(std::string_view style, Random& random) const;

 private:
  std::string folder_;
};

}  // namespace lanternfold
