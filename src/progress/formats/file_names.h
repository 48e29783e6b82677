#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/puzzle/game_id.h"

// The names of the files in the data folder.
namespace lanternfold {

// CloudSeen holds what the cloud's keys held when this device last read or wrote them.
enum class EditionFile { Progress, Messages, Settings, CloudSeen };

// Such as "LNFSaveData.txt"; nothing for an edition that keeps no files.
std::optional<std::string> EditionFileName(GameID edition, EditionFile file);

// A level's save is "<id>.txt", and ids also arrive from the cloud and the settings file. So an id
// must be a plain name, and in no letter case that of a file of any edition.
bool IsSafeLevelId(std::string_view levelID);

}  // namespace lanternfold
