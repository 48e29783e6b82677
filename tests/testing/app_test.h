#pragma once

#include <gtest/gtest.h>

#include "testing/headless_app.h"

namespace lanternfold {

// The fixture of every test that needs a scene. A test begins with Boot or Launch. An exception
// that ends a hook fails the test, unless the test claims it with TakeHookFailures.
class AppTest : public ::testing::Test, public HeadlessApp {
 protected:
  void TearDown() override;

  // Runs `work` in a second copy of the game: a child process that starts with this one's memory
  // and shares its data folder. True when the work ran to its end.
  static bool AsAnotherCopy(const std::function<void()>& work);

  // Shows the scene in landscape and portrait, light and dark. `open` brings it up afresh.
  void ScreenshotEveryWay(const std::string& name, const std::function<void()>& open);
};

}  // namespace lanternfold
