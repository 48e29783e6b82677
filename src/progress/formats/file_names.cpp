#include "progress/formats/file_names.h"

#include <utility>

#include "support/path_name.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr std::pair<GameID, std::string_view> kPrefixes[] = {
    {GameID::Aster, "aster"},     {GameID::Birch, "birch"}, {GameID::Rowan, "rowan"},
    {GameID::Dune, "dune"},       {GameID::Elm, "elm"},     {GameID::Gorse, "gorse"},
    {GameID::Hazel, "hazel"},     {GameID::Iris, "iris"},   {GameID::Juniper, "juniper"},
    {GameID::Lanternfold, "LNF"},
};

// In the order of EditionFile.
constexpr std::string_view kSuffixes[] = {"SaveData", "SaveMessages", "SaveSettings"};

bool NamesEditionFile(std::string_view levelID) {
  const std::string name = ToLower(levelID);
  for (std::string_view suffix : kSuffixes) {
    if (!name.ends_with(ToLower(suffix))) continue;
    for (const auto& [edition, prefix] : kPrefixes) {
      if (name == ToLower(prefix) + ToLower(suffix)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> EditionFileName(GameID edition, EditionFile file) {
  for (const auto& [owner, prefix] : kPrefixes) {
    if (owner == edition)
      return std::string(prefix).append(kSuffixes[static_cast<size_t>(file)]) + ".txt";
  }
  return std::nullopt;
}

bool IsSafeLevelId(std::string_view levelID) {
  return IsPlainName(levelID) && !NamesEditionFile(levelID);
}

}  // namespace lanternfold
