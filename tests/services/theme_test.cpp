/*
 * Checks that theme colours stay readable, reach the objects that follow them and supply the
 * highlight palettes. The tests work through the shared ThemeManager: they switch its theme or
 * palette index and then read colours back from components or from the manager. A boot has to come
 * first, as it provides the manager and its themes.
 */
#include "services/theme/information_text.h"
#include "services/theme/themed.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ThemeTest = AppTest;

TEST_F(ThemeTest, EveryTextReadsOnItsGroundsInEveryTheme) {
  // Pairs each ink with the grounds it is drawn on. Pointers to members let one table serve all
  // themes; a new pairing needs an entry here to be checked.
  const std::pair<ThemeColor, std::vector<ThemeColor>> inks[] = {
      {&Theme::givenText,
       {&Theme::background, &Theme::cellBackground, &Theme::cellMainHighlight,
        &Theme::cellSecondaryHighlight, &Theme::errorColor, &Theme::toolBackground}},
      {&Theme::userText,
       {&Theme::cellBackground, &Theme::cellSecondaryHighlight, &Theme::cellTertiaryHighlight}},
      {&Theme::noteText,
       {&Theme::background, &Theme::cellBackground, &Theme::cellTertiaryHighlight,
        &Theme::cellQuaternaryHighlight}},
      {&Theme::negativeNoteText, {&Theme::cellBackground, &Theme::cellTertiaryHighlight}},
      {&Theme::toolColorSelected, {&Theme::toolBackgroundSelected}},
      {&Theme::menuButtonText, {&Theme::menuButtonBackground}},
      {&Theme::menuButtonBackground, {&Theme::background}},
      {&Theme::lsText, {&Theme::lsBackgroundCompleted, &Theme::lsBackgroundUnlocked}},
      {&Theme::lsTextLocked, {&Theme::lsBackgroundLocked}}};
  Boot();
  for (const Theme* theme : ThemeManager::instance->allThemes) {
    for (const auto& [ink, grounds] : inks) {
      for (const ThemeColor ground : grounds) {
        // A ground may be translucent, so it is laid over the cell background before the contrast
        // is measured.
        EXPECT_GE(ContrastRatio(theme->*ink, (theme->*ground).Over(theme->cellBackground)), 4.5f)
            << theme->themeName << ": " << (theme->*ink).ToHex() << " on "
            << (theme->*ground).ToHex();
      }
    }
  }
}

TEST_F(ThemeTest, ListenersFollowTheThemeAlsoWhileHidden) {
  Boot();
  // Inactive before any component is added, so the colours have to arrive without the object ever
  // being shown.
  SceneObject& hidden = SceneRoot().AddChild().SetActive(false);
  const auto& plate = KeepThemed(hidden.Add<SpriteRenderer>(), &Theme::userText);
  const auto& text = hidden.Add<Text>();
  hidden.Add<InformationText>();

  ThemeManager::instance->SetThemeByName("LNF Default Dark");
  // The lower case name has to find the theme too. Going to the dark theme and back makes both
  // listeners follow two changes.
  ThemeManager::instance->SetThemeByName("lnf default");
  EXPECT_EQ(plate.GetColor(), Color::Hex(0x8DB9FF));
  EXPECT_EQ(text.GetColor(), Color::Hex(0xF2B84B));

  ThemeManager::instance->SetThemeRandom();
  EXPECT_NE(CurrentTheme().themeName, "LNF Default Dark");
}

TEST_F(ThemeTest, ThePaletteIndexWrapsAndPicksItsColours) {
  Boot();
  const auto& palettes = *Find<ThemeHighlightPalettes>();
  for (const auto* palette : {&palettes.palette4, &palettes.palette2, &palettes.palette3,
                              &palettes.palette1, &palettes.palette5, &palettes.palette4}) {
    // A copy, because the cell background is added as the last colour and the palette itself must
    // stay as it is.
    std::vector<Color> expected = *palette;
    expected.push_back(CurrentTheme().cellBackground);
    EXPECT_EQ(ThemeManager::GetHighlightColors(), expected);
    // Five steps lead from palette4 through the others and back to it, which is why it ends the
    // list as well.
    ThemeManager::IncrementHighlightIndex();
  }
  ThemeManager::SetPaletteIndex(-3);
  EXPECT_EQ(ThemeManager::PaletteIndex(), 1);
}

}  // namespace
}  // namespace lanternfold
