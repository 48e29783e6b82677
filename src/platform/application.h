#pragma once

#include <functional>
#include <string>

namespace lanternfold {

class Stage;

// Opens the window, titled as the program's desktop entry names it, has `start` add the scenes and
// open the first, and runs until the game quits, the window is closed or the process is asked to
// end. Returns the exit code.
int RunApplication(int argc, char** argv, const std::string& title,
                   const std::function<void(Stage&)>& start);

}  // namespace lanternfold
