#include "testing/app_test.h"

#include "services/theme/theme_manager.h"

namespace lanternfold {

void AppTest::TearDown() {
  Quit();
  for (const std::string& failure : TakeHookFailures()) ADD_FAILURE() << "In a hook: " << failure;
}

void AppTest::ScreenshotEveryWay(const std::string& name, const std::function<void()>& open) {
  for (const auto& [shade, theme] :
       {std::pair{"-dark", "LNF Default Dark"}, {"-light", "LNF Default"}}) {
    ThemeManager::instance->SetThemeByName(theme);
    for (const auto& [shape, screen] : {std::pair{"-portrait", kPhone}, {"-landscape", kLaptop}}) {
      Resize(screen);
      open();
      Screenshot(name + shape + shade);
    }
  }
}

}  // namespace lanternfold
