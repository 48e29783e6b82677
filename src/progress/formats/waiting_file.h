#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lanternfold {

// Work that still waited for a lock when the game quit is kept beside the file it goes into, in
// `<file>.<process id>.waiting`, until a later start writes it there. Only the process of that id
// ever writes the name, so it needs no lock of its own.
//
// The file holds named parts, each "<name>:<byte count>\n", then exactly that many bytes, then
// "\n", so that a part gives back the very text it was made from, line ends included.
using WaitingParts = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view kWaitingSuffix = ".waiting";
// The record of an erase, `<progress file>.<process id>.erasing`, is made of parts too.
inline constexpr std::string_view kErasingSuffix = ".erasing";

std::string WriteWaitingFile(const WaitingParts& parts);
// Nothing for a file that is cut short or damaged, whose parts cannot be trusted.
std::optional<WaitingParts> ReadWaitingFile(std::string_view text);
// The part of that name, or nothing when the file has none.
std::string PartOf(const WaitingParts& parts, std::string_view name);

// `<path>.<process id><suffix>`, for either suffix.
std::string KeptPathFor(const std::string& path, int processId,
                        std::string_view suffix = kWaitingSuffix);
// The name of the file that a file of that form belongs to; nothing for a name of another form.
std::optional<std::string> TargetOfKeptName(std::string_view name,
                                            std::string_view suffix = kWaitingSuffix);

}  // namespace lanternfold
