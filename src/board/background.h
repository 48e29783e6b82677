#pragma once

#include <array>

#include "engine/scene/component.h"
#include "services/theme/theme.h"

namespace lanternfold {

class Drawable;

// The ground of a scene: the theme's colour, with three faint glows that swell and fade like
// lanterns. A tap on it goes to the scene's BoardHost, if there is one.
class Background : public Component, public ThemeListener {
 public:
  // How the glows move: the phase of each is its offset plus the time multiplied by the speed.
  struct Motion {
    float speed = 0;
    std::array<float, 3> timeOffsets{};

    friend bool operator==(const Motion&, const Motion&) = default;
  };

  std::array<Drawable*, 3> glows{};

  // The battery saver stills the glows.
  void SetBatterySaverMode(bool batterySaver);
  const Motion& GetMotion() const { return motion_; }

  void OnThemeChanged(const Theme& theme) override;
  void Start() override;
  void Update() override;
  void OnClick() override;

 private:
  void FitScreen();

  Motion motion_;
  float aspect_ = 0;
};

// The template of a scene's ground. It lies behind everything else.
void BackgroundPrefab(SceneObject& root);

}  // namespace lanternfold
