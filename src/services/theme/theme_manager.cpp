/*
 * Switches themes and keeps the number of the highlight palette. A theme chosen by name or at
 * random goes through SetTheme to OnThemeChanged, which paints the camera's ground and then tells
 * the listeners. The palette number is shared by static methods and changing it broadcasts
 * nothing, so the caller follows up with OnThemeChanged.
 */
#include "services/theme/theme_manager.h"

#include "engine/camera.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "support/debug_log.h"
#include "support/random.h"

namespace lanternfold {
namespace {

// Saved palette indices rely on this order.
constexpr std::vector<Color> ThemeHighlightPalettes::*kPalettes[] = {
    &ThemeHighlightPalettes::palette4, &ThemeHighlightPalettes::palette2,
    &ThemeHighlightPalettes::palette3, &ThemeHighlightPalettes::palette1,
    &ThemeHighlightPalettes::palette5};

int paletteIndex = 1;
const RunState kRunState{paletteIndex};

}  // namespace

void ThemeManager::SetTheme(const Theme& next) {
  theme = &next;
  OnThemeChanged();
}

void ThemeManager::SetThemeByName(std::string_view name) {
  for (const Theme* candidate : allThemes) {
    if (candidate->Object().Name() == name) return SetTheme(*candidate);
  }
}

void ThemeManager::SetThemeRandom() {
  std::vector<const Theme*> others = allThemes;
  // Without the current theme in the list, the pick is sure to be a different one. If it was the
  // only theme, nothing is left to pick from.
  std::erase(others, theme);
  if (others.empty()) return DebugLog("Couldn't find a new theme");
  SetTheme(*SharedRandom().Pick(others));
}

void ThemeManager::OnThemeChanged() {
  Camera::SetBackgroundColor(theme->background);
  Broadcast(&ThemeListener::OnThemeChanged, *theme);
}

int ThemeManager::PaletteIndex() { return paletteIndex; }

void ThemeManager::SetPaletteIndex(int index) {
  // Any number out of range becomes 1, which also makes IncrementHighlightIndex wrap: 5 goes to 6,
  // and so to 1.
  paletteIndex = index >= 1 && index <= std::ssize(kPalettes) ? index : 1;
}

void ThemeManager::IncrementHighlightIndex() { SetPaletteIndex(paletteIndex + 1); }

std::vector<Color> ThemeManager::GetHighlightColors() {
  const auto* const palettes = Find<ThemeHighlightPalettes>();
  if (!palettes) return {};
  // The number counts from 1 and the table from 0, so 1 gives palette4 and 4 gives palette1. This
  // is a copy; the colour added next does not reach the stored palette.
  std::vector<Color> colors = palettes->*kPalettes[paletteIndex - 1];
  colors.push_back(CurrentTheme().cellBackground);
  return colors;
}

void ThemeManager::OnCreated() {
  // The theme must be set by now, as it is used without a check.
  if (ClaimInstance()) Camera::SetBackgroundColor(theme->background);
}

}  // namespace lanternfold
