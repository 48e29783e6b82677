#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/project.h"
#include "editor/workspace/workspace.h"
#include "engine/scene/component.h"

namespace lanternfold {

// When the editor is ended with changes that nobody could be asked about, they are kept as a level
// of their own beside the one they were made on, "<level> (unsaved)", then "<level> (unsaved 2)"
// and on, so that they replace nothing. A name too long for that is shortened at its end.

// Writes the kept level and answers its name, or nothing when it cannot be written.
std::optional<std::string> KeepEdits(const Project& project, std::string_view level,
                                     const PE_PuzzleGrid& grid, std::string_view sumText);

// The kept levels among `levels` that hold changes made on `level`, the latest last.
std::vector<std::string> KeptEditsOf(std::string_view level,
                                     const std::vector<std::string>& levels);

// The kept levels of one project, by the level they were made of, and the latest copy of each last.
struct KeptInProject {
  std::string project;
  std::vector<std::string> levels;
};
// Every project of the workspace that holds kept levels, in the order of the projects.
std::vector<KeptInProject> FindKeptEdits(const Workspace& workspace);
// Tells where the kept levels are and how to open them.
std::string KeptEditsNoticeText(const std::vector<KeptInProject>& kept,
                                std::string_view openProject);

// When the editor starts, names the projects that hold kept levels, once a run.
class KeptEditsNotice : public Component {
 public:
  void Start() override;

  static constexpr const char* kTitle = "Unsaved Changes Kept";
  static inline bool wasShown = false;
};

}  // namespace lanternfold
