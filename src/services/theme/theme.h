#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lanternfold {

// How the ground behind a scene is painted: a flat colour with a faint glow that may drift.
struct BackgroundMaterial {
  Color ground;
  Color glow;
  std::map<std::string, float, std::less<>> parameters;
};

// The colours that everything visible paints itself with. The settings file knows a theme by the
// name of its scene object; `themeName` is what the player reads.
struct Theme : Component {
  BackgroundMaterial backgroundMaterial;
  std::string themeName;

  // The board.
  Color background, cellBackground, outline, givenText, userText, noteText, negativeNoteText,
      clueText;
  bool outlineText = false;
  Color cellMainHighlight;        // Selected.
  Color cellSecondaryHighlight;   // Holds the same digit.
  Color cellTertiaryHighlight;    // Seen by the selection.
  Color cellQuaternaryHighlight;  // Holds the digit as a note.
  Color errorColor, highlight1, highlight2, highlight3;
  std::vector<Color> highlightColors;

  // The calculators.
  Color combinationOuterContainer, combinationSum, combinationSumHover, combinationSumTextDisabled,
      combinationInnerContainer, combinationOuterText, combinationInnerText, combinationBackground,
      combinationBackgroundHover, combinationText, combinationTextDisabled;

  // Buttons, lines and menus.
  Color toolBackground, toolBackgroundSelected, toolColor, toolColorSelected, menuTools,
      topMenuTools, lineHighlightOverlay, logoColor, menuButtonBackground, menuButtonText,
      menuButtonTextUnselected, cellBorderOverlay;

  // The level list.
  bool overrideLevelSelectColors = false;
  Color lsOutlineUnlocked, lsOutlineLocked, lsBackgroundCompleted, lsBackgroundUnlocked,
      lsBackgroundLocked, lsText, lsTextLocked;
};

// One of a theme's colours, whichever theme is current: &Theme::givenText.
using ThemeColor = Color Theme::*;

class ThemeListener {
 public:
  virtual void OnThemeChanged(const Theme& theme) = 0;

 protected:
  ~ThemeListener() = default;
};

// The highlighter's colours, the same in every theme. They are translucent: laid over the cell
// background they give pastels on a light board and deep tones on a dark one.
struct ThemeHighlightPalettes : Component {
  std::vector<Color> palette1, palette2, palette3, palette4, palette5;
};

}  // namespace lanternfold
