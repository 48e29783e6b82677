#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/level_info.h"

namespace lanternfold {

enum class SortingMode { ReleaseOrder, Difficulty, RequiredStars };

// One pack of levels. LevelManager owns the packs, which stay in place for the whole run.
//
// A level is worth as many stars as its difficulty, and is locked until its own pack has earned its
// `requiredStars`.
struct LevelSelect {
  // What the menus and the puzzle scene hand to each other.
  static inline std::string loadLevelSelectID;        // The pack that the card list shows.
  static inline std::string CURRENT_LEVEL_SELECT_ID;  // The pack whose puzzles are loaded.
  static inline std::string showLevelAtStart;         // The level the card list opens on, once.
  static inline std::string lastPlayed;               // The level that Continue resumes.
  static inline std::string LAST_COMPLETED;  // The level won last, until the card list shows it.
  static inline SortingMode sortingMode = SortingMode::ReleaseOrder;

  std::string levelSelectID;
  std::string levelSelectGroupID;  // The packs of a group share one cloud key.
  std::string title;
  std::vector<LevelInfo> levels;  // In release order, until the card list sorts them in place.
  bool showRulesOnStartup = false;

  // Null when the pack has no level of exactly this name.
  const LevelInfo* FindLevel(std::string_view level) const;

  int GetMaxStars() const;
  int GetCurrentStars() const;
  int GetNumLevelsCompleted() const;
  // The count that a star counter rises from. When a level of this pack was just won for the first
  // time, that is the count before the win. Not const: it clears LevelManager's `NewLevelClearID`,
  // so only the first caller after a win sees the stars rise.
  int GetStartingStars();

  // A level that is not in the pack needs no stars.
  int GetRequiredStars(std::string_view level) const;
  int GetRequiredStars(const LevelInfo& level) const { return level.requiredStars; }
  bool IsLevelLocked(std::string_view level) const;
  bool IsLevelLocked(const LevelInfo& level) const;
};

}  // namespace lanternfold
