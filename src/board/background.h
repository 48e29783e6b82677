#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "services/theme/theme.h"

namespace lanternfold {

class Drawable;

// The ground of a scene: the theme's colour, with three faint glows that swell and fade like
// lanterns. A tap on it goes to the scene's BoardHost, if there is one.
class Background : public Component, public ThemeListener {
 public:
  std::array<Drawable*, 3> glows{};

  // The battery saver stills the glows.
  void SetBatterySaverMode(bool batterySaver);

  void OnThemeChanged(const Theme& theme) override;
  void Start() override;
  void Update() override;
  void OnClick() override;

 private:
  void FitScreen();
  float Parameter(std::string_view name) const;
  void LightGlows();

  BackgroundMaterial material_;
  float aspect_ = 0;
  bool glowsAreStill_ = false;
};

// The template of a scene's ground. It lies behind everything else.
void BackgroundPrefab(SceneObject& root);

}  // namespace lanternfold
