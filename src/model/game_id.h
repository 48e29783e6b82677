#pragma once

namespace lanternfold {

// The edition of the game. It selects file names, scene names, puzzle folders and default settings.
enum class GameID {
  Default,
  Aster,    // Sandwich puzzles.
  Birch,    // Chess-move puzzles.
  Rowan,    // Classic puzzles.
  Dune,     // The puzzle editor.
  Elm,      // Thermometer puzzles.
  Fern,     // Equal-sum puzzles.
  Gorse,    // Miracle puzzles.
  Hazel,    // Killer puzzles.
  Iris,     // Arrow puzzles.
  Juniper,  // Kropki puzzles.
  Lanternfold,
};

}  // namespace lanternfold
