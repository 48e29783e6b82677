/*
 * Detects a cloud folder link whose target is missing and words the notice for the player.
 * DanglingText builds on DanglingTarget, and ReportIfDangling prints the result, if there is one.
 */
#include "progress/cloud/cloud_link.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/platform.h"

namespace lanternfold::cloud_link {

namespace fs = std::filesystem;

namespace {

// Paths in the home folder are told as the player would type them.
std::string Shown(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return path;
  // The slash keeps a home of /home/a from matching /home/ab/cloud.
  const std::string prefix = std::string(home) + "/";
  return path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

}  // namespace

std::string Path() { return Platform::Current().DataFolder() + "/cloud"; }

std::optional<std::string> DanglingTarget(const std::string& link) {
  std::error_code error;
  // symlink_status looks at the link itself, while exists follows it. A target that cannot be
  // checked is not reported as missing.
  if (!fs::is_symlink(fs::symlink_status(link, error)) || fs::exists(link, error) || error) {
    return std::nullopt;
  }
  fs::path target = fs::read_symlink(link, error);
  if (error) return std::nullopt;
  // A relative link leads from the folder it lies in.
  if (target.is_relative()) target = fs::path(link).parent_path() / target;
  // Tidies the text alone, as the target is not there to resolve: ../sync from /data/cloud becomes
  // /sync.
  return target.lexically_normal().string();
}

std::optional<std::string> DanglingText() {
  const std::string link = Path();
  const std::optional<std::string> target = DanglingTarget(link);
  if (!target) return std::nullopt;
  return "The link " + Shown(link) + " leads to " + Shown(*target) +
         ", which does not exist, so your best times and latest puzzle stay on this device until "
         "that folder is made.";
}

void ReportIfDangling() {
  if (const std::optional<std::string> text = DanglingText())
    std::cerr << "lanternfold: " << *text << "\n";
}

}  // namespace lanternfold::cloud_link
