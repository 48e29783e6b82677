#pragma once

#include <string_view>

namespace lanternfold {

// The edition of the game. It selects file names, scene names, puzzle folders and default settings,
// all of which are its row in kEditions.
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

// Where an edition's puzzles are, under "Puzzles/".
enum class PuzzleFolders {
  None,          // It ships no puzzles.
  One,           // All in puzzleFolder.
  ByChessPiece,  // In the folder of the piece that the level's name holds, else in puzzleFolder.
  ByOpenPack,    // In the folder of the pack being played, if the catalogue knows it.
};

// What differs between the editions. An empty text is one the edition does not have.
struct EditionRow {
  GameID id;
  std::string_view filePrefix;   // Of its data files, such as "LNFSaveData.txt".
  std::string_view scenePrefix;  // Of the scenes it does not share, such as "LNFMainMenu".
  PuzzleFolders puzzles;
  std::string_view puzzleFolder;
  std::string_view versionCode;  // Shown in the settings; the main game shows the program's.
  std::string_view ownPack;      // The one pack that its level select opens.
  bool hasPackMenu;              // Its level select starts with a menu of packs.
  std::string_view sampleLevel;  // Shown under the theme thumbnails.
};

inline constexpr EditionRow kEditions[] = {
    {GameID::Default, "", "", PuzzleFolders::None, "", "", "", false, ""},
    {GameID::Aster, "aster", "Aster", PuzzleFolders::One, "Sandwich/", "august2020", "sandwich",
     false, "sandwich_01"},
    {GameID::Birch, "birch", "Birch", PuzzleFolders::ByChessPiece, "Chess/", "august2021", "", true,
     "knight_01"},
    {GameID::Rowan, "rowan", "Rowan", PuzzleFolders::One, "Classic/", "november2020", "classic",
     false, "classic_01"},
    {GameID::Dune, "dune", "Editor", PuzzleFolders::None, "", "", "", false, ""},
    {GameID::Elm, "elm", "Elm", PuzzleFolders::One, "Thermo/", "march2022", "thermo", false,
     "thermo_01"},
    {GameID::Fern, "", "", PuzzleFolders::None, "", "", "", false, ""},
    {GameID::Gorse, "gorse", "Gorse", PuzzleFolders::One, "Miracle/", "may2022", "miracle", false,
     "miracle_01"},
    {GameID::Hazel, "hazel", "Hazel", PuzzleFolders::One, "Killer/", "april2022", "killer", true,
     "killer_01"},
    {GameID::Iris, "iris", "Iris", PuzzleFolders::One, "Arrow/", "may2022", "arrow", false,
     "arrow_01"},
    {GameID::Juniper, "juniper", "Juniper", PuzzleFolders::One, "Kropki/", "", "kropki", false, ""},
    {GameID::Lanternfold, "LNF", "LNF", PuzzleFolders::ByOpenPack, "", "", "", true, ""},
};

constexpr const EditionRow& EditionOf(GameID id) {
  for (const EditionRow& row : kEditions) {
    if (row.id == id) return row;
  }
  return kEditions[0];
}

}  // namespace lanternfold
