#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lanternfold {

// Reads and writes the files that hold a player's work. A file that exists but could not be read
// may hold work that is nowhere else, so it is left alone until it has been read.
class PlayerFiles {
 public:
  // Nothing for a file that is missing or unreadable.
  std::optional<std::string> Read(const std::string& path);
  bool WasUnreadable(const std::string& path) const { return unreadable_.contains(path); }

  // True when the file holds `text` afterwards; otherwise it is as it was.
  bool Write(const std::string& path, std::string_view text);

  // Removes the file because the player is done with it, readable or not.
  void Remove(const std::string& path);

 private:
  std::set<std::string> unreadable_;
};

}  // namespace lanternfold
