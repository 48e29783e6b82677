#pragma once

// What the twelve pad buttons do. Buttons 1 to 9 are digits, colours or stamps; the three below
// them switch the options of the tool in effect.

#include "services/settings_manager.h"

namespace lanternfold {

class PlayCommands;

inline constexpr int kLastDigitButton = 9;
inline constexpr int kLeftOptionButton = 10;
inline constexpr int kMiddleOptionButton = 11;
inline constexpr int kRightOptionButton = 12;

// The note type that an option button stands for while digits are entered.
constexpr SettingsManager::DefaultNoteType NoteTypeOfButton(int index) {
  return static_cast<SettingsManager::DefaultNoteType>(index - kLeftOptionButton);
}

void PressContextButton(PlayCommands& play, int index);

// In tool mode, choosing the chosen number again steps on from digits to corner notes, centre
// notes and back.
void ChooseNumberOrStepTool(PlayCommands& play, int number);

}  // namespace lanternfold
