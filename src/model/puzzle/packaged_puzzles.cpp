/*
 * Turns a level name and an edition into a resource path under "Puzzles/" and parses the text
 * found there. The edition's row picks the folder: a fixed one, one chosen by a chess piece in the
 * level's name, or that of the open pack. LoadPackagedPuzzle passes the path to the caller's
 * loader and the loaded text to the parser.
 */
#include "model/puzzle/packaged_puzzles.h"

#include <stdexcept>

#include "support/lists.h"
#include "support/path_name.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr std::string_view kChessFolder = EditionOf(GameID::Birch).puzzleFolder;
// In the order in which a level's name is searched for them.
constexpr std::string_view kChessPacks[] = {"knight", "king", "queen"};

std::string ChessFolderOf(std::string_view levelName) {
  for (std::string_view pack : kChessPacks) {
    // Case is ignored and the first match wins, so a name with both "king" and "knight" in it goes
    // to the knight pack.
    if (ContainsText(ToLower(levelName), pack)) return GetPackFolder(pack);
  }
  return std::string(kChessFolder);
}

std::string FolderOf(std::string_view levelName, GameID edition, std::string_view openPackId,
                     const PuzzleGrid::PackCatalogue& catalogue) {
  const EditionRow& row = EditionOf(edition);
  switch (row.puzzles) {
    case PuzzleFolders::One:
      return std::string(row.puzzleFolder);
    case PuzzleFolders::ByChessPiece:
      return ChessFolderOf(levelName);
    case PuzzleFolders::ByOpenPack:
      // The catalogue is tested before the call because calling an empty std::function throws. An
      // unlisted pack adds no folder, which leaves the level directly under "Puzzles/".
      return catalogue && catalogue(openPackId) ? GetPackFolder(openPackId) : "";
    case PuzzleFolders::None:
      break;
  }
  return "";
}

}  // namespace

std::string GetPackFolder(std::string_view packId) {
  constexpr std::string_view kIdCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string folder(ListContains(kChessPacks, packId) ? kChessFolder : "");
  for (std::string_view word : Split(packId, '_')) {
    // One bad word voids the whole id, so the chess prefix already in `folder` is dropped too.
    if (word.empty() || word.find_first_not_of(kIdCharacters) != std::string_view::npos) return "";
    folder.append(ToUpper(word.substr(0, 1))).append(word.substr(1));
  }
  return folder + "/";
}

std::string PuzzleGrid::GetFilePath(std::string_view levelName, GameID edition,
                                    std::string_view openPackId, const PackCatalogue& catalogue) {
  RequirePlainName(levelName);
  return "Puzzles/" + FolderOf(levelName, edition, openPackId, catalogue) + std::string(levelName);
}

std::shared_ptr<PuzzleGrid> LoadPackagedPuzzle(std::string_view levelName, GameID edition,
                                               std::string_view openPackId,
                                               const PuzzleGrid::PackCatalogue& catalogue,
                                               const TextLoader& loadText) {
  const std::string path = PuzzleGrid::GetFilePath(levelName, edition, openPackId, catalogue);
  const std::optional<std::string> text = loadText(path);
  if (!text) throw std::runtime_error("no puzzle at " + path);
  return PuzzleGrid::ParsePuzzleGrid(*text);
}

}  // namespace lanternfold
