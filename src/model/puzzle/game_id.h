#pragma once

#include <iterator>
#include <span>
#include <string_view>

namespace lanternfold {

// The edition of the game. It selects file names, scene names, puzzle folders and default settings,
// all but the default settings by its row in kEditions.
enum class GameID {
  Default,
  Aster,        // Sandwich puzzles.
  Birch,        // Chess-move puzzles.
  Rowan,        // Classic puzzles.
  Dune,         // The puzzle editor.
  Elm,          // Thermometer puzzles.
  Fern,         // Equal-sum puzzles.
  Gorse,        // Miracle puzzles.
  Hazel,        // Killer puzzles.
  Iris,         // Arrow puzzles.
  Juniper,      // Kropki puzzles.
  Lanternfold,  // The last; kEditions has a row for each.
};

// Where an edition's puzzles are, under "Puzzles/".
enum class PuzzleFolders {
  None,          // It ships no puzzles.
  One,           // All in puzzleFolder.
  ByChessPiece,  // In the folder of the piece that the level's name holds, else in puzzleFolder.
  ByOpenPack,    // In the folder of the pack being played, if the catalogue knows it.
};

// A level whose name holds the word is in the pack.
struct PackByName {
  std::string_view word;
  std::string_view pack;
};

constexpr PackByName kChessPacksByName[] = {
    {"king", "king"}, {"knight", "knight"}, {"queen", "queen"}};
constexpr PackByName kKillerPacksByName[] = {{"bonus", "bonus_killer"}};

// Which scenes' back button leads to the menu of packs.
enum class BackToPacks { Never, FromLevelList, Always };

constexpr std::string_view kUpdateOnChess =
    "<b>December Update</b>\n\n- Highlighting shows the cells a chess move away.\n"
    "- Five palettes for colouring cells.";
constexpr std::string_view kUpdateOnHints =
    "<b>December Update</b>\n\n- Smart hints explain the next step.\n"
    "- Stamps and lines for marking the board.";

// What differs between the editions. An empty text is one the edition does not have.
struct EditionRow {
  GameID id = GameID::Default;
  std::string_view filePrefix;   // Of its data files, such as "LNFSaveData.txt".
  std::string_view scenePrefix;  // Of the scenes it does not share, such as "LNFMainMenu".
  PuzzleFolders puzzles = PuzzleFolders::None;
  std::string_view puzzleFolder;
  std::string_view versionCode;  // Shown in the settings; the main game shows the program's.
  std::string_view ownPack;      // The one pack that its level select opens.
  // The packs that a level's name tells, searched in order before ownPack.
  std::span<const PackByName> packsByName;
  bool hasPackMenu = false;  // Its level select starts with a menu of packs.
  BackToPacks backToPacks = BackToPacks::Never;
  std::string_view sampleLevel;    // Shown under the theme thumbnails.
  std::string_view updateMessage;  // Told once after an update.
  float besideRulesPopup = 200;    // Kept free beside the board for its panel, on wide screens.
  // The main game: its packs ship in a catalogue, it has patch notes and the program's version,
  // and shows every level's message. It and the editor word the rules from the constraints.
  bool isMainGame = false;
  // The puzzle editor: its own scenes but the shared settings and puzzle screen, no packs, no
  // cloud, the grading key, and no locked levels.
  bool isEditor = false;
};

inline constexpr EditionRow kEditions[] = {
    {.id = GameID::Default},
    {.id = GameID::Aster,
     .filePrefix = "aster",
     .scenePrefix = "Aster",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Sandwich/",
     .versionCode = "august2020",
     .ownPack = "sandwich",
     .sampleLevel = "sandwich_01",
     .updateMessage = "<b>December Update</b>\n\n- The calculator remembers what you strike out.\n"
                      "- The 1/9 and X marks have buttons of their own.",
     .besideRulesPopup = 230},
    {.id = GameID::Birch,
     .filePrefix = "birch",
     .scenePrefix = "Birch",
     .puzzles = PuzzleFolders::ByChessPiece,
     .puzzleFolder = "Chess/",
     .versionCode = "august2021",
     .packsByName = kChessPacksByName,
     .hasPackMenu = true,
     .backToPacks = BackToPacks::FromLevelList,
     .sampleLevel = "knight_01",
     .updateMessage = kUpdateOnChess},
    {.id = GameID::Rowan,
     .filePrefix = "rowan",
     .scenePrefix = "Rowan",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Classic/",
     .versionCode = "november2020",
     .ownPack = "classic",
     .sampleLevel = "classic_01",
     .updateMessage = kUpdateOnHints},
    {.id = GameID::Dune, .filePrefix = "dune", .scenePrefix = "Editor", .isEditor = true},
    {.id = GameID::Elm,
     .filePrefix = "elm",
     .scenePrefix = "Elm",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Thermo/",
     .versionCode = "march2022",
     .ownPack = "thermo",
     .sampleLevel = "thermo_01",
     .updateMessage = kUpdateOnHints},
    {.id = GameID::Fern},
    {.id = GameID::Gorse,
     .filePrefix = "gorse",
     .scenePrefix = "Gorse",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Miracle/",
     .versionCode = "may2022",
     .ownPack = "miracle",
     .sampleLevel = "miracle_01",
     .updateMessage = kUpdateOnChess},
    {.id = GameID::Hazel,
     .filePrefix = "hazel",
     .scenePrefix = "Hazel",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Killer/",
     .versionCode = "april2022",
     .ownPack = "killer",
     .packsByName = kKillerPacksByName,
     .hasPackMenu = true,
     .backToPacks = BackToPacks::Always,
     .sampleLevel = "killer_01",
     .updateMessage = "<b>December Update</b>\n\n- Select whole cages to see their combined sum.\n"
                      "- A free calculator for any sum."},
    {.id = GameID::Iris,
     .filePrefix = "iris",
     .scenePrefix = "Iris",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Arrow/",
     .versionCode = "may2022",
     .ownPack = "arrow",
     .sampleLevel = "arrow_01",
     .updateMessage = kUpdateOnHints},
    {.id = GameID::Juniper,
     .filePrefix = "juniper",
     .scenePrefix = "Juniper",
     .puzzles = PuzzleFolders::One,
     .puzzleFolder = "Kropki/",
     .ownPack = "kropki"},
    {.id = GameID::Lanternfold,
     .filePrefix = "LNF",
     .scenePrefix = "LNF",
     .puzzles = PuzzleFolders::ByOpenPack,
     .hasPackMenu = true,
     .backToPacks = BackToPacks::Always,
     .isMainGame = true},
};

// A row an edition, in the order of GameID, so that an edition added without its row fails to
// build.
constexpr bool HasARowAnEdition() {
  constexpr int kLast = static_cast<int>(GameID::Lanternfold);
  if (std::size(kEditions) != kLast + 1) return false;
  for (int id = 0; id <= kLast; ++id) {
    if (kEditions[id].id != static_cast<GameID>(id)) return false;
  }
  return true;
}
static_assert(HasARowAnEdition());

constexpr const EditionRow& EditionOf(GameID id) { return kEditions[static_cast<int>(id)]; }

}  // namespace lanternfold
