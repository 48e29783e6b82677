#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/service.h"
#include "services/theme/theme.h"

namespace lanternfold {

// Holds the current theme and highlight palette, and tells every ThemeListener of a change.
class ThemeManager : public Service<ThemeManager> {
 public:
  void SetTheme(const Theme& next);
  // By the name of the theme's object. An unknown name changes nothing.
  void SetThemeByName(std::string_view name);
  void SetThemeRandom();
  // Broadcasts the current theme again, as after a change of palette.
  void OnThemeChanged();

  static int PaletteIndex();  // 1 to 5.
  static void SetPaletteIndex(int index);
  static void IncrementHighlightIndex();
  // The palette's colours, then the cell background.
  static std::vector<Color> GetHighlightColors();

  void OnCreated() override;

  const Theme* theme = nullptr;
  std::vector<const Theme*> allThemes;
};

inline const Theme& CurrentTheme() { return *ThemeManager::instance->theme; }

}  // namespace lanternfold
