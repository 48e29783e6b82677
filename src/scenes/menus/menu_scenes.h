#pragma once

namespace lanternfold {

class Stage;

// The main menu, the settings screens and the pages to read.
void AddMenuScenes(Stage& stage);

}  // namespace lanternfold
