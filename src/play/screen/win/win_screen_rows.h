#pragma once

// How the win screen looks. It is a night sky with lantern light in every theme.

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace lanternfold {

inline constexpr Color kWinCardColor = Color::Hex(0x262838);

// The rows' objects. Each carries a WinScreenInfo.
struct WinScreenRows {
  // Adds the rows to `column`, from top to bottom.
  static WinScreenRows Build(SceneObject& column, std::function<void()> onContinue);

  SceneObject& title;
  SceneObject& levelTitle;
  SceneObject& difficulty;
  SceneObject& time;
  SceneObject& bestTime;
  Handle<SceneObject> medalTimes;  // Removed for a level without medal times.
  SceneObject& spacer;
  SceneObject& button;
};

// The template of one star of the difficulty row.
void StarPrefab(SceneObject& object);

}  // namespace lanternfold
