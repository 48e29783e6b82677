#pragma once

#include "editor/workspace/project.h"

namespace lanternfold {

// Has the game keep the saves, stars and best times of the puzzles played from now on in the
// project. So a level shares none of them with a level of the same name in another project, or
// with a shipped level that the game edition plays on the same computer.
void UseProjectProgress(const Project& project);

}  // namespace lanternfold
