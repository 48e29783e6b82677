#pragma once

// Each of these changes many settings at once, and saves them.
namespace lanternfold {

// The edition's defaults, shown at once on the rows of this screen.
void RestoreDefaultSettings();

// These two also tell the player what they did.
void ApplyDefaultPreset();
void ApplyWebAppPreset();

}  // namespace lanternfold
