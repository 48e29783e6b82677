#pragma once

#include "scenes/menus/menu_page.h"

namespace lanternfold {

void BuildMainMenuScene(SceneObject& scene);

// The logo, the name and a line under it, beside the entries on a wide screen and above them on a
// narrow one.
void AddTitleScreen(MenuPage& page, const std::string& tagline,
                    std::initializer_list<MenuPage::Entry> entries);

}  // namespace lanternfold
