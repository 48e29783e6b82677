#pragma once

#include <gtest/gtest.h>

#include "testing/headless_app.h"

namespace lanternfold {

// The fixture of every test that needs a scene. A test begins with Boot or Launch. An exception
// that ends a hook fails the test, unless the test claims it with TakeHookFailures.
class AppTest : public ::testing::Test, public HeadlessApp {
 protected:
  void TearDown() override;

  // Shows the scene in landscape and portrait, light and dark. `open` brings it up afresh.
  void ScreenshotEveryWay(const std::string& name, const std::function<void()>& open);
};

}  // namespace lanternfold
