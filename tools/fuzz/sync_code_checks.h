#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "menus/sync/sync_code.h"

// A sync code is either refused or names levels that exist, and these make a code that names them.
namespace lanternfold::fuzz {

// Sizes on both sides of a symbol's five levels, and a pack that codes do not carry.
inline std::vector<sync_code::Pack> SyncedPacks() {
  std::vector<sync_code::Pack> packs;
  for (const auto& [id, size] :
       {std::pair{"sandwich", 12}, {"fog", 9}, {"miracle", 3}, {"classic", 40}, {"killer", 0}}) {
    sync_code::Pack& pack = packs.emplace_back(sync_code::Pack{id});
    for (int i = 1; i <= size; ++i) pack.levels.push_back(id + std::to_string(i));
  }
  return packs;
}

inline void CheckDecoding(std::string_view code) {
  static const std::vector<sync_code::Pack> packs = SyncedPacks();
  const auto levels = sync_code::Decode(code, packs);
  if (!levels) return;
  const std::set<std::string> named(levels->begin(), levels->end());
  const auto isNamed = [&](const std::string& level) { return named.contains(level); };
  const auto again = sync_code::Decode(sync_code::Encode(packs, isNamed), packs);
  Require(again && std::set(again->begin(), again->end()) == named, "a code's levels come back");
}

inline void CheckSyncCode(std::string_view text) {
  CheckDecoding(text);
  // Few texts pass the checksum by chance.
  CheckDecoding(sync_code::GetChecksum(text) + std::string(text));
}

}  // namespace lanternfold::fuzz
