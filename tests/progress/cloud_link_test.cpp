/*
 * Checks how a link that leads nowhere is told from other paths, and how the running game reports
 * one. The first test asks cloud_link::DanglingTarget directly; the second puts such a link at
 * "cloud" in the data folder, then reads stderr and the Sync screen until the target is made.
 */
#include "progress/cloud/cloud_link.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Moves HOME for as long as it lives.
class HomeFolder {
 public:
  explicit HomeFolder(const std::string& folder) : earlier_(std::getenv("HOME")) {
    ::setenv("HOME", folder.c_str(), 1);
  }
  ~HomeFolder() { ::setenv("HOME", earlier_.c_str(), 1); }
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

 private:
  // A copy, since setenv may invalidate the text that getenv pointed to.
  std::string earlier_;
};

class CloudLinkTest : public AppTest {
 protected:
  // The second test puts its link in this folder, and creating a symlink fails without its parent.
  CloudLinkTest() { CreateFolders(platform.dataFolder); }

  std::string Shared() const { return platform.Home() + "/Sync/Lanternfold"; }
};

TEST_F(CloudLinkTest, OnlyALinkToNothingDangles) {
  const std::string folder = platform.Home() + "/links";
  CreateFolders(folder + "/real");
  fs::create_directory_symlink(folder + "/real", folder + "/to-real");
  fs::create_directory_symlink(folder + "/gone", folder + "/to-gone");
  // Resolved from the folder holding the link: "../elsewhere/gone" seen from Home()/links is
  // Home()/elsewhere/gone.
  fs::create_directory_symlink("../elsewhere/gone", folder + "/relative");
  const struct {
    const char* name;
    std::optional<std::string> target;
  } cases[] = {
      {"absent", std::nullopt},
      {"real", std::nullopt},
      {"to-real", std::nullopt},
      {"to-gone", folder + "/gone"},
      {"relative", platform.Home() + "/elsewhere/gone"},
  };
  for (const auto& [name, target] : cases) {
    EXPECT_EQ(cloud_link::DanglingTarget(folder + "/" + name), target) << name;
  }
}

// The game says it once when it starts, and the Sync screen says it for as long as it holds. Paths
// in the home folder are told from "~".
TEST_F(CloudLinkTest, TheGameTellsOfALinkToNothing) {
  // The expected line below swaps the first Home().size() characters for "~": with home "/h",
  // "/h/data" becomes "~/data".
  ASSERT_TRUE(platform.dataFolder.starts_with(platform.Home() + "/"));
  const HomeFolder home(platform.Home());
  fs::create_directory_symlink(Shared(), platform.dataFolder + "/cloud");
  ::testing::internal::CaptureStderr();
  Boot();
  Open("SyncSettings");
  Open("SyncSettings");
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string line = "lanternfold: The link ~" +
                           platform.dataFolder.substr(platform.Home().size()) +
                           "/cloud leads to ~/Sync/Lanternfold, which does not exist";
  EXPECT_THAT(said, HasSubstr(line));
  // Equal first and last positions mean a single occurrence, although the screen was opened twice;
  // the check above rules out none.
  EXPECT_EQ(said.find(line), said.rfind(line)) << said;
  EXPECT_TRUE(Shows("which does not exist"));
  ScreenshotEveryWay("sync-dangling-link", [this] { Open("SyncSettings"); });

  // Making the target mends the link without touching it.
  CreateFolders(Shared());
  Open("SyncSettings");
  EXPECT_FALSE(Shows("which does not exist"));
}

}  // namespace
}  // namespace lanternfold
