/*
 * Gives tests a platform whose home is a fresh temporary folder, made by the constructor and
 * deleted by the destructor, with texts and a clock that a test controls.
 */
#include "testing/headless_platform.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/stage.h"
#include "platform/packaged_assets.h"
#include "support/files.h"

// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace lanternfold {

HeadlessPlatform::HeadlessPlatform()
    : home_(std::filesystem::temp_directory_path() / "lanternfold-XXXXXX") {
  // mkdtemp writes the chosen name over the X's in place, so home_ is final from here and the
  // folders below can build on it.
  if (!mkdtemp(home_.data())) throw std::runtime_error("Cannot make a temporary folder");
  dataFolder = home_ + "/Lanternfold";
  CreateFolders(dataFolder);
  CreateFolders(DocumentsFolder());
}

HeadlessPlatform::~HeadlessPlatform() {
  // Takes the failure of a removal, since a filesystem error thrown from a destructor would end
  // the process.
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

std::optional<std::string> HeadlessPlatform::LoadText(std::string_view path) {
  const auto given = texts.find(path);
  return given != texts.end() ? given->second : ReadPackagedText(path);
}

std::int64_t HeadlessPlatform::UnixTime() {
  return unixTimeAtStart + static_cast<std::int64_t>(Time::Now());
}

void HeadlessPlatform::SetResolution(Resolution size, bool on) {
  fullScreen = on;
  Stage::Current().Resize(size);
}

}  // namespace lanternfold
