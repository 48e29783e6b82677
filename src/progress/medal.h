#pragma once

namespace lanternfold {

enum class Medal { None, Gold, Silver, Bronze };

// What finishing in `seconds` earns: nothing in a level without a gold time, and never more than
// bronze for an unknown time (0 or less).
constexpr Medal MedalFor(int seconds, int goldTime, int silverTime) {
  if (goldTime <= 0) return Medal::None;
  if (seconds <= 0) return Medal::Bronze;
  if (seconds <= goldTime) return Medal::Gold;
  return seconds <= silverTime ? Medal::Silver : Medal::Bronze;
}

}  // namespace lanternfold
