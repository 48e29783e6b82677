#pragma once

// The progress sync code: which levels are completed, as a short text to carry by hand.
//
//   code    = checksum { style-code symbol... }
//   symbol  = five levels as bits (16 for the first), plus a shift, as a letter of kAlphabet
//
// Style codes are written with the digits 1 to 3, which the alphabet leaves out, so nothing needs
// a separator. The shift depends on the pack and the place, so that runs of equal groups do not
// show as runs of one letter. Letter case does not matter.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanternfold::sync_code {

inline constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz456789";

struct Pack {
  std::string id;
  std::vector<std::string> levels;  // In release order, which is the same on every device.
};

// Nothing for a pack that codes do not carry.
std::optional<std::string_view> GetStyleCode(std::string_view packID);

char GetChecksum(std::string_view body);
bool IsValidString(std::string_view code);

std::string Encode(const std::vector<Pack>& packs,
                   const std::function<bool(const std::string& level)>& isCompleted);

// The levels that the code marks completed; nothing when it is not valid.
std::optional<std::vector<std::string>> Decode(std::string_view code,
                                               const std::vector<Pack>& packs);

}  // namespace lanternfold::sync_code
