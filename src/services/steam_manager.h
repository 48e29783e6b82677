#pragma once

#include <string_view>

namespace lanternfold {

// No desktop store service is linked in, so saves always live in the app's own data folder.
struct SteamManager {
  static constexpr std::string_view STEAM_USER_ID = "";
  static constexpr bool STEAMWORKS_ENABLED = false;

  static constexpr bool Initialized() { return false; }
};

}  // namespace lanternfold
