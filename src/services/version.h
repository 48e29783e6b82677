#pragma once

#include <string_view>

namespace lanternfold {

// The version of this build, "1.2.28". It is set once, in the project's CMakeLists.txt.
std::string_view ProgramVersion();

}  // namespace lanternfold
