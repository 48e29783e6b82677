/*
 * Adds to the headless app what tests share: reporting hook failures at the end, running work in a
 * forked process, and taking pictures in four variants.
 */
#include "testing/app_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include "services/theme/theme_manager.h"

namespace lanternfold {

void AppTest::TearDown() {
  // Quitting first lets exceptions from closing hooks be reported too.
  Quit();
  for (const std::string& failure : TakeHookFailures()) ADD_FAILURE() << "In a hook: " << failure;
}

bool AppTest::AsAnotherCopy(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void AppTest::ScreenshotEveryWay(const std::string& name, const std::function<void()>& open) {
  for (const auto& [shade, theme] :
       {std::pair{"-dark", "LNF Default Dark"}, {"-light", "LNF Default"}}) {
    // Theme and size are set before `open`, so the scene is built with them. Names end like
    // "-portrait-dark".
    ThemeManager::instance->SetThemeByName(theme);
    for (const auto& [shape, screen] : {std::pair{"-portrait", kPhone}, {"-landscape", kLaptop}}) {
      Resize(screen);
      open();
      Screenshot(name + shape + shade);
    }
  }
}

}  // namespace lanternfold
