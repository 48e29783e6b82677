#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "menus/levels/editor_level_list.h"
#include "model/solver_grid/pe_analysis_data.h"

namespace lanternfold {

// Fills the pack "editor" from disk, as soon as it is made: with the open
// project's saved puzzles, or with the open level's generated ones that pass the filters below.
class PE_LevelSelectHelper : public Component, public EditorLevelList {
 public:
  using TechniqueCodes = std::optional<std::vector<std::string>>;

  static constexpr const char* kPackId = "editor";

  static inline bool savedPuzzles = false;

  // The filters, which the analyser screen sets. Ranges include both ends.
  static inline int numPerDifficulty = 10;
  static inline int minDifficulty = 1;
  static inline int maxDifficulty = 10;
  static inline int minGivens = 1;
  static inline int maxGivens = 81;
  static inline bool givenMatch = false;
  static inline bool emptyMatch = true;
  // Techniques filter only once all three are set. Whatever is not restricted is allowed.
  static inline TechniqueCodes requiredTechniques;
  static inline TechniqueCodes allowedTechniques;
  static inline TechniqueCodes restrictedTechniques;

  PE_LevelSelectHelper();

  // Has the next list show the saved puzzles.
  static void ChooseSavedPuzzles();

  // The records of an analysis file that pass: difficulties ascending, the best first in each.
  static std::vector<PE_AnalysisData> GetFilteredAnalysisData(const std::string& path);
  static bool PassesTechniquesFilter(const PE_AnalysisData& data);

  bool ListsSavedPuzzles() const override { return savedPuzzles; }
  void SaveLevel(const LevelInfo& info) override;
};

}  // namespace lanternfold
