/*
 * Builds the names of an edition's own files and refuses level ids that would collide with them.
 * Both directions use the same suffix table and edition prefixes, so a new kind of file is
 * reserved as soon as it is named here.
 */
#include "progress/formats/file_names.h"

#include <utility>

#include "support/path_name.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// In the order of EditionFile.
constexpr std::string_view kSuffixes[] = {"SaveData", "SaveMessages", "SaveSettings", "CloudSeen"};

bool NamesEditionFile(std::string_view levelID) {
  const std::string name = ToLower(levelID);
  for (std::string_view suffix : kSuffixes) {
    if (!name.ends_with(ToLower(suffix))) continue;
    for (const EditionRow& row : kEditions) {
      // Both sides are lowered, so "lnfSAVEDATA" matches "LNFSaveData". Editions without a prefix
      // keep no files and reserve nothing.
      if (!row.filePrefix.empty() && name == ToLower(row.filePrefix) + ToLower(suffix)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> EditionFileName(GameID edition, EditionFile file) {
  const std::string_view prefix = EditionOf(edition).filePrefix;
  if (prefix.empty()) return std::nullopt;
  return std::string(prefix).append(kSuffixes[static_cast<size_t>(file)]) + ".txt";
}

bool IsSafeLevelId(std::string_view levelID) {
  return IsPlainName(levelID) && !NamesEditionFile(levelID);
}

}  // namespace lanternfold
