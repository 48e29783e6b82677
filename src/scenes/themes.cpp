/*
 * Turns a small table of colours into full Theme components and registers them with the
 * ThemeManager. For each Scheme, AddTheme runs the Paint functions in turn; later ones read fields
 * that earlier ones set, so their order matters. The highlight palettes are kept apart from the
 * schemes: one goes into every theme, and all five go to ThemeHighlightPalettes.
 */
#include "scenes/themes.h"

#include <array>
#include <cstdint>

#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

// The colours chosen by eye. A theme's 46 follow from them.
struct Scheme {
  const char* name;
  // Colours are 0xRRGGBB. kSchemes fills these fields by position and they share one type, so
  // swapping two of them would still compile and mix up the colours of every theme.
  std::uint32_t ground, cell, boxLines, cellLines;
  std::uint32_t given, entered, note, negativeNote;
  std::uint32_t selected, sameDigit, seen, sameNote, mistake;
  std::uint32_t button, chosenButton, onChosenButton, lines;
  // Comes last, so that a scheme can leave it out and take its own chosenButton: LNF Default Dark
  // gets 0xF2B84B, while LNF Default sets 0x5E3F0F.
  std::uint32_t menu = chosenButton;  // Headings, the selected entry and, faintly, the rows.
};

// The first is the starting theme.
// clang-format off
constexpr Scheme kSchemes[] = {
    {"LNF Default",      0xF4EFE6, 0xFFFDF9, 0x2A2B36, 0xD8D2C6,
                         0x22232E, 0x1F5FBF, 0x5A6072, 0xB3261E,
                         0xFFD68A, 0xFDE4B4, 0xFBF1DC, 0xE4EEFB, 0xF7B9B2,
                         0xE6DFD1, 0x2A2B36, 0xFFD68A, 0x3F4058, /*menu=*/0x5E3F0F},
    {"LNF Default Dark", 0x14161F, 0x1F2230, 0x8A90A8, 0x383C4E,
                         0xECEEF5, 0x8DB9FF, 0xB3B9CE, 0xFF9C94,
                         0x6B5220, 0x4A3D26, 0x2A2D3C, 0x26354F, 0x7A2F35,
                         0x272B3C, 0xF2B84B, 0x14161F, 0xB4BCF0},
    {"Sea Glass",        0xE8F1F0, 0xFBFEFD, 0x1F3A40, 0xC6D6D4,
                         0x17292E, 0x0B5FA5, 0x4C6368, 0xB3261E,
                         0xA5E2D6, 0xC9EEE6, 0xE7F5F2, 0xFBF0D5, 0xF7B9B2,
                         0xD2E3E0, 0x1F4A50, 0xC9F4EA, 0x2C4A58},
    {"Rosewater",        0xF7ECEC, 0xFFFCFB, 0x3D2733, 0xE0D0D2,
                         0x2E1D27, 0x6A3FB5, 0x6B5763, 0xB3261E,
                         0xDDCBF7, 0xEADFFA, 0xF8EFF6, 0xFCEFD6, 0xF7B9B2,
                         0xEBDADC, 0x4A2C40, 0xF6E2F4, 0x553A50},
    {"Night Forest",     0x101A17, 0x1A2723, 0x85A197, 0x33443F,
                         0xE9F3EE, 0xF2D38A, 0xAFC3BB, 0xFF9C94,
                         0x27614A, 0x24493B, 0x24332E, 0x3B3B26, 0x7A2F35,
                         0x22332E, 0x86D9AE, 0x101A17, 0xB2D8CA},
    {"Deep Violet",      0x181425, 0x241F36, 0x9A90BD, 0x3F3857,
                         0xF1EDFB, 0x8FDCEB, 0xBDB6D8, 0xFF9C94,
                         0x57409A, 0x40336C, 0x2F2945, 0x243B4C, 0x7A2F35,
                         0x2E2845, 0xC3A9FF, 0x181425, 0xC9BEF2},
    {"High Contrast",    0x000000, 0x0A0A0A, 0xFFFFFF, 0x6E6E6E,
                         0xFFFFFF, 0xFFE95C, 0xE0E0E0, 0xFFA8A0,
                         0x1140B8, 0x4B2A7A, 0x262626, 0x0F3F3C, 0x9E0F1A,
                         0x2B2B2B, 0xFFE95C, 0x000000, 0xFFFFFF},
};

// Rows are asked for by number and PaintBoard picks colours by index, so reordering either changes
// the themes. A row with fewer than nine values would compile, filled up with 0, which is black.
constexpr std::array<std::array<std::uint32_t, 9>, 5> kPalettes{{
    // Warm to cool.
    {0xD9482B, 0xF07F2E, 0xF2B632, 0xC4C93A, 0x5DB85C, 0x2FB5A8, 0x3A9BDC, 0x5C6FE0, 0x9A5FD0},
    // Earth.
    {0x8C8577, 0xB5651D, 0xD9A441, 0x7F9A3C, 0x3F7D5A, 0x4F8FA3, 0x6D6AA8, 0xA8557F, 0xC2553F},
    // Far apart for most kinds of colour blindness.
    {0x9A9A9A, 0xE8A010, 0x5AB4EA, 0x0A9E78, 0xF0E040, 0x1468B8, 0xD85A0A, 0xCC78AA, 0x4A4A4A},
    // The starting palette.
    {0x9DA1AD, 0x565B6E, 0x4FBF5F, 0xB45FE0, 0xF58A2E, 0xEB4747, 0xF5D327, 0x3B9BF0, 0xF277B8},
    // Sweets.
    {0xFF6FA5, 0xFF9A62, 0xFFE04D, 0xA6E34D, 0x3FDDB0, 0x45CFF2, 0x7C9BFF, 0xBE8CFF, 0xB8A79A},
}};
// clang-format on

constexpr float kHighlightAlpha = 0.45f;
constexpr float kOverlayAlpha = 0.4f;

// A thin coat that turns a plain cell into this colour, and lets a painted cell keep its own.
Color Veil(std::uint32_t rgb, Color cell) {
  constexpr float kAlpha = 0.3f;
  // At alpha 0.3 a coat moves the cell only 0.3 of the way, so its own colour has to lie 1 / 0.3
  // times as far off, past the end of the Lerp. To take a channel from 0.2 to 0.26 the coat is 0.2
  // + 0.06 / 0.3 = 0.4, and 0.7 * 0.2 + 0.3 * 0.4 = 0.26. From 0.2 the reach is 0.14 to 0.44;
  // beyond that the coat would leave the range 0 to 1.
  return Lerp(cell, Color::Hex(rgb), 1 / kAlpha).WithAlpha(kAlpha);
}

// The number runs from 1 to 5, so 4 reads the row at index 3.
std::vector<Color> Palette(int number) {
  std::vector<Color> colors;
  for (std::uint32_t rgb : kPalettes[number - 1])
    colors.push_back(Color::Hex(rgb, kHighlightAlpha));
  return colors;
}

// The cell and ground colours are set near the top because the veils, the background material and
// the three blended highlights below are worked out from them.
void PaintBoard(Theme& theme, const Scheme& scheme) {
  theme.background = Color::Hex(scheme.ground);
  theme.cellBackground = Color::Hex(scheme.cell);
  theme.outline = Color::Hex(scheme.boxLines);
  theme.cellBorderOverlay = Color::Hex(scheme.cellLines);
  theme.givenText = theme.clueText = Color::Hex(scheme.given);
  theme.userText = Color::Hex(scheme.entered);
  theme.noteText = Color::Hex(scheme.note);
  theme.negativeNoteText = Color::Hex(scheme.negativeNote);
  theme.cellMainHighlight = Color::Hex(scheme.selected);
  theme.cellSecondaryHighlight = Color::Hex(scheme.sameDigit);
  theme.cellTertiaryHighlight = Veil(scheme.seen, theme.cellBackground);
  theme.cellQuaternaryHighlight = Veil(scheme.sameNote, theme.cellBackground);
  theme.errorColor = Color::Hex(scheme.mistake);
  theme.lineHighlightOverlay = Color::Hex(scheme.lines, kOverlayAlpha);
  theme.backgroundMaterial = {.ground = theme.background, .glow = theme.cellMainHighlight};

  theme.highlightColors = Palette(4);
  // Blending over the cell gives solid colours. In LNF Default the red of this one is 0.45 * 79 +
  // 0.55 * 255, about 176.
  theme.highlight1 = theme.highlightColors[2].Over(theme.cellBackground);
  theme.highlight2 = theme.highlightColors[3].Over(theme.cellBackground);
  theme.highlight3 = theme.highlightColors[7].Over(theme.cellBackground);
}

// Reads givenText, so PaintBoard has to run first. The menu text takes onChosenButton even where a
// scheme sets its own menu colour, so the two must read well together.
void PaintButtons(Theme& theme, const Scheme& scheme) {
  theme.toolBackground = Color::Hex(scheme.button);
  theme.toolBackgroundSelected = theme.logoColor = Color::Hex(scheme.chosenButton);
  theme.toolColorSelected = theme.menuButtonText = Color::Hex(scheme.onChosenButton);
  theme.toolColor = theme.menuTools = theme.topMenuTools = theme.givenText;
  theme.menuButtonTextUnselected = theme.givenText;
  theme.menuButtonBackground = Color::Hex(scheme.menu);
}

// Picks from colours that PaintBoard and PaintButtons have set, so a scheme needs no entries for
// the calculators.
void PaintCalculators(Theme& theme) {
  theme.combinationOuterContainer = theme.toolBackground;
  theme.combinationInnerContainer = theme.cellBackground;
  theme.combinationOuterText = theme.combinationText = theme.givenText;
  theme.combinationInnerText = theme.noteText;
  theme.combinationSum = theme.background;
  theme.combinationSumHover = theme.cellMainHighlight;
  theme.combinationBackground = theme.background;
  theme.combinationBackgroundHover = theme.cellSecondaryHighlight;
  theme.combinationSumTextDisabled = theme.combinationTextDisabled =
      theme.givenText.WithAlpha(0.45f);
}

void PaintLevelList(Theme& theme) {
  theme.overrideLevelSelectColors = true;
  theme.lsOutlineUnlocked = theme.cellBorderOverlay;
  theme.lsBackgroundCompleted = theme.cellSecondaryHighlight;
  // In every theme an open card is lighter than the panel it lies on, and a locked one is between.
  const bool isDark = theme.background.IsDark();
  theme.lsOutlineLocked =
      isDark ? Lerp(theme.background, theme.toolBackground, 0.5f) : theme.toolBackground;
  theme.lsBackgroundUnlocked =
      isDark ? Lerp(theme.toolBackground, theme.cellBorderOverlay, 0.35f) : theme.cellBackground;
  // Needs the two colours above. In LNF Default Dark the panel's red is 29.5, halfway from 20 to
  // 39, and an open card's is 39 + 0.35 * 17, about 45. A locked card then gets 29.5 + 0.35 *
  // 15.5, about 35.
  theme.lsBackgroundLocked = Lerp(theme.lsOutlineLocked, theme.lsBackgroundUnlocked, 0.35f);
  theme.lsText = theme.givenText;
  theme.lsTextLocked = theme.noteText;
}

const Theme& AddTheme(SceneObject& parent, const Scheme& scheme) {
  auto& theme = parent.AddChild(scheme.name).Add<Theme>();
  theme.themeName = scheme.name;
  PaintBoard(theme, scheme);
  PaintButtons(theme, scheme);
  PaintCalculators(theme);
  PaintLevelList(theme);
  return theme;
}

}  // namespace

void AddThemes(SceneObject& object) {
  auto& manager = object.Add<ThemeManager>();
  // The list keeps the order of kSchemes and points to components that live on this object's
  // children.
  for (const Scheme& scheme : kSchemes) manager.allThemes.push_back(&AddTheme(object, scheme));
  manager.theme = manager.allThemes.front();

  auto& palettes = object.Add<ThemeHighlightPalettes>();
  // The numbers match the rows of kPalettes. Number 4 is also the one that PaintBoard gives each
  // theme.
  palettes.palette1 = Palette(1);
  palettes.palette2 = Palette(2);
  palettes.palette3 = Palette(3);
  palettes.palette4 = Palette(4);
  palettes.palette5 = Palette(5);
}

}  // namespace lanternfold
