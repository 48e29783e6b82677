#pragma once

#include <functional>

namespace lanternfold {

class Stage;

// Opens the window, has `start` add the scenes and open the first, and runs until the game quits,
// the window is closed or the process is asked to end. Returns the exit code.
int RunApplication(int argc, char** argv, const std::function<void(Stage&)>& start);

}  // namespace lanternfold
