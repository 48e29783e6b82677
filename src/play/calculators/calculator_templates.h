#pragma once

// The templates that the puzzle screen places.

namespace lanternfold {

class SceneObject;

// Both calculators and their CombinationManager, centred on `root`.
void BuildCalculators(SceneObject& root);

// The portrait layout's killer buttons, 3.45 by 1 units around `root`, which is destroyed when the
// puzzle has no killer calculator.
void BuildKillerMobileButton(SceneObject& root);

// The dim behind a panel that slides in. It covers the view from anywhere in the scene.
void BuildDimOverlay(SceneObject& root);

}  // namespace lanternfold
