#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// The folder under "Puzzles/" that holds a pack of the Lanternfold edition's catalogue: its id in
// upper camel case ("first_steps" is "FirstSteps/"), with the three chess packs gathered under
// "Chess/". An id is lower-case words joined by "_"; any other text, the empty one too, has no
// folder. Whether the catalogue lists the pack is the caller's question (PuzzleGrid::GetFilePath).
std::string GetPackFolder(std::string_view packId);

// Gives the packaged text at a resource path, or nothing when there is none.
using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads a level's packaged puzzle. Throws when the level has no text or its text is malformed.
std::shared_ptr<PuzzleGrid> LoadPackagedPuzzle(std::string_view levelName, GameID edition,
                                               std::string_view openPackId,
                                               const PuzzleGrid::PackCatalogue& catalogue,
                                               const TextLoader& loadText);

}  // namespace lanternfold
