#pragma once

#include <string>

namespace lanternfold {

struct LevelSelect;
struct LevelInfo;

// Hands a level of the pack to the puzzle scene in LevelLaunch::current, and fades over to it. The
// caller has set the launch's `loadLevel` and `filePath`, which are kept. A level that the pack
// does not hold, or a scene change already under way, makes it do nothing.
void LoadLevel(const LevelSelect& pack, const std::string& level);

enum class LevelStart { Fresh, FromSave };

// LoadLevel for a level that the player picked from a list.
void PlayLevel(const LevelSelect& pack, const LevelInfo& info, LevelStart start);

}  // namespace lanternfold
